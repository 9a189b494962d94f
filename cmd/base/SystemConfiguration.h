#pragma once

#include <QString>

namespace qv::cmd::base {

// The PBX's system configuration as sent with the user info.
// Minimal until the command layer lands.
class SystemConfiguration
{
public:
    QString groupExternalNumber() const { return m_groupExternalNumber; }
    void setGroupExternalNumber(const QString& number) { m_groupExternalNumber = number; }
    QString externalFqdn() const { return m_externalFqdn; }
    void setExternalFqdn(const QString& fqdn) { m_externalFqdn = fqdn; }

private:
    QString m_groupExternalNumber;
    QString m_externalFqdn;
};

} // namespace qv::cmd::base
