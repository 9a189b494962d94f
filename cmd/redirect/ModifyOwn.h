#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::redirect {

// Sets the redirection of the user's own calls; an empty target clears it.
class ModifyOwn : public Command
{
public:
    ModifyOwn();

    QString target() const { return m_target; }
    void setTarget(QString target) { m_target = std::move(target); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_target;
};

} // namespace qv::cmd::redirect
