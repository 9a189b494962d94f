#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::proto::legacy {
class SystemConfiguration;
}

namespace qv::cmd::base {

// The PBX's external host name and the group's external number.
class SystemConfiguration : public Command
{
public:
    SystemConfiguration();

    QString externalFqdn() const { return m_externalFqdn; }
    void setExternalFqdn(QString externalFqdn) { m_externalFqdn = std::move(externalFqdn); }
    QString groupExternalNumber() const { return m_groupExternalNumber; }
    void setGroupExternalNumber(const QString& groupExternalNumber)
    {
        m_groupExternalNumber = groupExternalNumber;
    }

    virtual void fillProtoMsg(qv::proto::legacy::SystemConfiguration* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_externalFqdn;
    QString m_groupExternalNumber;
};

} // namespace qv::cmd::base
