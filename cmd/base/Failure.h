#pragma once

#include "cmd/core/Command.h"

namespace qv::cmd::base {

// The negative answer to a request: made by the request dispatcher from the server's failure
// member, or sent by the client to refuse a server request. The code never reaches the wire.
class Failure : public Command
{
public:
    Failure();

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }

    QString message() const { return m_message; }
    void setMessage(QString message) { m_message = std::move(message); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    int m_code = 0;
    QString m_message;
};

} // namespace qv::cmd::base
