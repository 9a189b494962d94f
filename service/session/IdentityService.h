#pragma once

#include "api.pb.h"
#include "contact.pb.h"
#include "message.pb.h"
#include "service/registry/AbstractService.h"
#include "session.pb.h"

#include <QSharedPointer>
#include <QString>

namespace qv::cmd::xmppuser {
class UserInfo;
}

namespace service {

class ConnectionService;
class SettingsStore;
namespace store {
class RosterStore;
}

// Learns who the signed-in user is from the session handshake (own account, roles, permissions,
// server-side debug mode, feature flags), announces whether the user is active or away, and logs
// the server's list of the user's other clients.
class IdentityService : public AbstractService
{
    Q_OBJECT

public:
    static const QString keyCurrentStatus;
    static const QString keyAvailableText;
    static const QString keyAwayText;
    static const QString keyDndText;

    IdentityService();
    ~IdentityService() override;

    void configure() override;
    void init() override;

    void onMessage(const qv::proto::api::CreateSessionResponse& response);
    void onMessage(const qv::proto::session::ClientChangeEvents& events);

    // Whether a request of this case shows that the user is at work (not a background request).
    static bool countsAsActivity(qv::proto::message::ClientMessage::MsgCase msgCase);
    // The comma-separated flags without empty items.
    static QStringList splitFeatureFlags(const QString& value);

    qv::proto::contact::SessionState lastSessionState() const { return m_lastSessionState; }

Q_SIGNALS:
    void handShakeCompleted();

protected Q_SLOTS:
    virtual void onActivateAutoAway();
    virtual void onDeactivateAutoAway();

private:
    void applyUserInfo(const qv::cmd::xmppuser::UserInfo& userInfo);
    void sendSessionState(qv::proto::contact::SessionState state);
    void onConnectionStateChanged();

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<SettingsStore> m_settingsStore;
    QSharedPointer<store::RosterStore> m_rosterStore;
    qv::proto::contact::SessionState m_lastSessionState = qv::proto::contact::SESSION_UNKNOWN;
};

} // namespace service
