#pragma once

#include "data/roster/ClientState.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterItem.h"

#include <QList>
#include <QSharedPointer>
#include <QUrl>

namespace data {

// A user of the PBX in the roster, with the live state colleagues see of each other: phone state,
// the kind of client the user is present on, follow-me location, activity, and the status text,
// icon, colour and name of the user's presence profile. The signed-in account is one too.
// (Bases named in full: the views' type descriptions know a base only by its full name.)
class RosterUser : public data::RosterItem
{
    Q_OBJECT
    // Declared again as constants: bindings on a user's identity are evaluated once.
    Q_PROPERTY(QString username READ username CONSTANT FINAL)
    Q_PROPERTY(QString bareJid READ bareJid CONSTANT FINAL)
    Q_PROPERTY(data::PhoneStateQmlProxy phoneState READ phoneStateProxy NOTIFY phoneStateChanged FINAL)
    Q_PROPERTY(data::ClientStateQmlProxy clientState READ clientStateProxy NOTIFY clientStateChanged FINAL)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged FINAL)
    Q_PROPERTY(QString activityDescription READ activityDescription NOTIFY activityDescriptionChanged FINAL)
    Q_PROPERTY(int statusIcon READ statusIcon NOTIFY statusIconChanged FINAL)
    Q_PROPERTY(int statusColor READ statusColor NOTIFY statusColorChanged FINAL)
    Q_PROPERTY(QString translatedProfileDisplayName READ translatedProfileDisplayName NOTIFY
            profileDisplayNameChanged FINAL)
    Q_PROPERTY(QString profileDisplayName READ profileDisplayName NOTIFY profileDisplayNameChanged FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged FINAL)
    Q_PROPERTY(bool publishIcon READ publishIcon NOTIFY publishIconChanged FINAL)

public:
    // Values of the presence profile's icon and colour that a new user shows.
    static constexpr int IconAvailable = 1;
    static constexpr int ColorGreen = 1;

    explicit RosterUser(const QString& name);
    ~RosterUser() override;

    static QSharedPointer<RosterUser> newShared(const QString& name);

    QSharedPointer<PhoneState> phoneState() const;
    QSharedPointer<ClientState> clientState() const;
    PhoneStateQmlProxy phoneStateProxy() const { return PhoneStateQmlProxy(phoneState()); }
    ClientStateQmlProxy clientStateProxy() const { return ClientStateQmlProxy(clientState()); }
    // Replace the held object (also with the same one); always notify, presence included.
    void setPhoneState(const QSharedPointer<PhoneState>& phoneState);
    void setClientState(const QSharedPointer<ClientState>& clientState);

    QString location() const { return m_location; }
    void setLocation(const QString& location);
    QString activityDescription() const { return m_activityDescription; }
    void setActivityDescription(const QString& text);
    int statusIcon() const { return m_statusIcon; }
    void setStatusIcon(int icon);
    int statusColor() const { return m_statusColor; }
    void setStatusColor(int color);
    QString profileDisplayName() const { return m_profileDisplayName; }
    void setProfileDisplayName(const QString& name);
    QString translatedProfileDisplayName() const;
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);
    bool publishIcon() const { return m_publishIcon; }
    void setPublishIcon(bool publish);

    // From the client state alone: 0 present, 1 away, 3 standby, 4 offline.
    int presence() const override;
    void fromRecord(const QSqlRecord& record) override;

    // Requests of the views, announced by the list that shows the user: pick up the call ringing
    // at the user; call the user back once available; send the file as a fax to the user's fax
    // number.
    Q_INVOKABLE void doPickupCall();
    Q_INVOKABLE void doCallback();
    Q_INVOKABLE void doSendFax(const QUrl& fileUrl);

signals:
    void phoneStateChanged();
    void clientStateChanged();
    void locationChanged();
    void activityDescriptionChanged();
    void doSendFiles(const QList<QUrl>& urls);
    void statusIconChanged();
    void statusColorChanged();
    void profileDisplayNameChanged();
    void statusTextChanged();
    void publishIconChanged();

private:
    // Made when first asked for (see phoneState()).
    mutable QSharedPointer<PhoneState> m_phoneState;
    mutable QSharedPointer<ClientState> m_clientState;
    QString m_location;
    QString m_activityDescription;
    int m_statusIcon = IconAvailable;
    int m_statusColor = ColorGreen;
    QString m_profileDisplayName;
    QString m_statusText;
    bool m_publishIcon = false;
};

using RosterUserPtr = QSharedPointer<RosterUser>;

class RosterUserQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::RosterUser* item READ item CONSTANT FINAL)

public:
    RosterUserQmlProxy() = default;
    explicit RosterUserQmlProxy(const QSharedPointer<RosterUser>& user)
        : m_user(user)
    { }
    RosterUser* item() const { return m_user.data(); }

private:
    QSharedPointer<RosterUser> m_user;
};

} // namespace data

Q_DECLARE_METATYPE(data::RosterUserQmlProxy)
