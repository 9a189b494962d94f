#pragma once

#include <QString>

namespace qv::cmd::base {

// One permission of a role ("xmpp.supervisor", "chat.allowed", ...).
// Minimal until the command layer lands.
class Roletype
{
public:
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    QString m_name;
};

} // namespace qv::cmd::base
