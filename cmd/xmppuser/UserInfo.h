#pragma once

#include "cmd/base/Identity.h"
#include "cmd/base/Role.h"
#include "cmd/base/SystemConfiguration.h"
#include "cmd/faxserver/Faxdevice.h"
#include "cmd/location/LocationList.h"

#include <QList>
#include <QString>

namespace qv::cmd::xmppuser {

// The user's whole configuration as the server sends it after the login.
// Minimal until the command layer lands: the parts that the account applies.
class UserInfo
{
public:
    base::Identity identity() const { return m_identity; }
    void setIdentity(const base::Identity& identity) { m_identity = identity; }

    location::LocationList locationList() const { return m_locationList; }
    void setLocationList(const location::LocationList& list) { m_locationList = list; }

    faxserver::Faxdevice faxdevice() const { return m_faxdevice; }
    void setFaxdevice(const faxserver::Faxdevice& device) { m_faxdevice = device; }

    base::SystemConfiguration systemConfiguration() const { return m_systemConfiguration; }
    void setSystemConfiguration(const base::SystemConfiguration& configuration)
    {
        m_systemConfiguration = configuration;
    }

    QList<base::Role> roleList() const { return m_roleList; }
    void setRoleList(const QList<base::Role>& roles) { m_roleList = roles; }

    // Comma-separated server feature flags.
    QString features() const { return m_features; }
    void setFeatures(const QString& features) { m_features = features; }

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    base::Identity m_identity;
    location::LocationList m_locationList;
    faxserver::Faxdevice m_faxdevice;
    base::SystemConfiguration m_systemConfiguration;
    QList<base::Role> m_roleList;
    QString m_features;
    QString m_name;
};

} // namespace qv::cmd::xmppuser
