#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

class ClientState;
class PhoneState;

// A user of the PBX in the roster.
// Minimal until the contacts subsystem lands: the presence and phone fields the roster store keeps.
class RosterUser : public RosterItem
{
    Q_OBJECT

public:
    explicit RosterUser(const QString& id);
    ~RosterUser() override;

    static QSharedPointer<RosterUser> newShared(const QString& name);

    QSharedPointer<ClientState> clientState() const { return m_clientState; }
    QSharedPointer<PhoneState> phoneState() const { return m_phoneState; }

    QString location() const { return m_location; }
    void setLocation(const QString& location) { m_location = location; }
    QString activityDescription() const { return m_activityDescription; }
    void setActivityDescription(const QString& text) { m_activityDescription = text; }
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text) { m_statusText = text; }
    QString profileDisplayName() const { return m_profileDisplayName; }
    void setProfileDisplayName(const QString& name) { m_profileDisplayName = name; }
    int statusIcon() const { return m_statusIcon; }
    void setStatusIcon(int icon) { m_statusIcon = icon; }
    int statusColor() const { return m_statusColor; }
    void setStatusColor(int color) { m_statusColor = color; }
    bool publishIcon() const { return m_publishIcon; }
    void setPublishIcon(bool publish) { m_publishIcon = publish; }

    bool isUser() const override { return true; }
    void fromRecord(const QSqlRecord& record) override;

private:
    QSharedPointer<ClientState> m_clientState;
    QSharedPointer<PhoneState> m_phoneState;
    QString m_location;
    QString m_activityDescription;
    QString m_statusText;
    QString m_profileDisplayName;
    int m_statusIcon = 0;
    int m_statusColor = 0;
    bool m_publishIcon = false;
};

} // namespace data
