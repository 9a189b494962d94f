#pragma once

#include "cmd/core/Command.h"

namespace qv::cmd::base {

// The positive answer to a request, in either direction; message is often empty.
class Success : public Command
{
public:
    Success();

    QString message() const { return m_message; }
    void setMessage(QString message) { m_message = std::move(message); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_message;
};

} // namespace qv::cmd::base
