#pragma once

#include <QString>

namespace qv::cmd::event {

// One event subscription of the user.
// Minimal until the command layer lands.
class Subscription
{
public:
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    QString m_name;
};

} // namespace qv::cmd::event
