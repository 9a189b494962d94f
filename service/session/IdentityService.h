#pragma once

#include "api.pb.h"
#include "contact.pb.h"
#include "message.pb.h"
#include "service/store/registry/AbstractService.h"
#include "session.pb.h"

#include <QSharedPointer>
#include <QString>

namespace qv::cmd::xmppuser {
class UserInfo;
}

namespace util::ui {
class Callback;
}

namespace data {
class Contact;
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

    // The kinds of call redirection, as the redirection views number them.
    enum RedirectType { RedirectTypeAlways = 0, RedirectTypeNotReached = 1 };
    static constexpr int minPasswordLength = 8;
    static constexpr int maxPasswordLength = 49;

    // The account's password, PIN and call redirection, asked for by the views through the
    // account's signals. Each reports its outcome through the view's callback, also when the
    // client is offline or the server does not answer in time; a callback may be null.
    void changePassword(const QString& newPassword, util::ui::Callback* callback);
    void getPin(util::ui::Callback* callback);
    void fetchRedirection(util::ui::Callback* callback);
    void redirect(
        const QString& targetNumber, RedirectType redirectType, bool enabled, util::ui::Callback* callback);

    // Avatars. The own avatar is uploaded as given when it has at most this many bytes, else
    // re-encoded as a JPEG of at most 512 px until it fits; the local avatar follows the contact
    // data, not the upload. A failed upload is shown as a toast.
    static constexpr int maxAvatarBytes = 153600;
    void updateAvatar(const QByteArray& avatarImg);
    // The own initials avatar in a random colour, uploaded; nothing without a full name.
    void generateMyAvatar();
    void generateMyAvatarInternal(const QString& name, int hue);
    // An initials avatar whose colour follows the last three digits of the contact's number, or an
    // empty one without a full name.
    static void generateContactAvatar(QSharedPointer<data::Contact> contact);
    // A JPEG of 512 x 512 px with the name's initials in white on the hue; a hue outside 0-359
    // draws a random one.
    static QByteArray generateAvatarImage(QString name, int hue);
    // The two letters drawn for a name.
    static QString avatarInitials(const QString& name);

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
