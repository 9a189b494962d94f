#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::proto::legacy {
class Roletype;
}

namespace qv::cmd::base {

// One permission of a role, such as "xmpp.supervisor" or "chat.allowed".
class Roletype : public Command
{
public:
    Roletype();

    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    virtual void fillProtoMsg(qv::proto::legacy::Roletype* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_name;
};

} // namespace qv::cmd::base
