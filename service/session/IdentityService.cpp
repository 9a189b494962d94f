/*
 * Takes the server's session answer into the local account, its environment and the settings, and
 * carries the account's requests for password, PIN, redirection and avatar to the server.
 * configure() registers a command-line option; init() then fetches the other services and connects
 * the account's signals to the methods here, so callers mostly reach them through the account.
 * Each of those requests gets its own dispatcher, and the outcome comes back later through
 * listeners, toasts and an optional callback. Auto-away and outgoing requests both end in
 * sendSessionState(), which remembers the last state sent. Avatars are drawn locally from a name's
 * initials; the user's own is uploaded, a contact's is set on the contact.
 */
#include "service/session/IdentityService.h"

#include "call.pb.h"
#include "cmd/base/Success.h"
#include "cmd/factory/CommandFactory.h"
#include "cmd/redirect/ModifyOwn.h"
#include "cmd/xmppuser/UserInfo.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/roster/Contact.h"
#include "data/roster/PhoneState.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/connection/TransportStateMachine.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "user.pb.h"
#include "util/Rng.h"
#include "util/file/FileUtil.h"
#include "util/token/ApiToken.h"
#include "util/ui/Callback.h"

#include <QBuffer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFont>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>

#include <google/protobuf/util/time_util.h>
#include <random>

namespace service {

Q_LOGGING_CATEGORY(lcIdentity, "service.IdentityService")

using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

const QString IdentityService::keyCurrentStatus = QStringLiteral("status~currentStatus");
const QString IdentityService::keyAvailableText = QStringLiteral("status~availableText");
const QString IdentityService::keyAwayText = QStringLiteral("status~awayText");
const QString IdentityService::keyDndText = QStringLiteral("status~dndText");

IdentityService::IdentityService() = default;

IdentityService::~IdentityService() = default;

// Runs apart from init() because QCommandLineParser has to know an option before it parses the
// arguments; init() then reads the value.
void IdentityService::configure()
{
    AbstractService::configure();
    QCommandLineOption option(options::featureFlags.name,
        QStringLiteral(
            "Comma separated list of feature flags to enable. Via Environment: Set QV_FEATURE_FLAGS to "
            "desired value."),
        options::featureFlags.name, QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    SettingsStore::cmdLineParser()->addOption(option);
}

// The service pointers are fetched before the account's signals are connected, since the slots use
// them without a null check.
void IdentityService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    // The state machine is optional. Where it is registered, a completed handshake moves the
    // connection on to syncing.
    if (getRegistry()->has<TransportStateMachine>()) {
        connect(this, &IdentityService::handShakeCompleted,
            getRegistry()->get<TransportStateMachine>().data(), &TransportStateMachine::enterSyncingState);
    }
    m_connectionService->messageListener.addListener<qv::proto::api::CreateSessionResponse>(
        ServerMessage::kCreateSessionResponse, this);
    m_settingsStore = getRegistry()->get<SettingsStore>();
    m_rosterStore = getRegistry()->get<store::RosterStore>();

    data::Account* own = account();
    connect(own, &data::Account::doActivateAutoAway, this, &IdentityService::onActivateAutoAway);
    connect(own, &data::Account::doDeactivateAutoAway, this, &IdentityService::onDeactivateAutoAway);

    // The flags can come from the command line option, the environment variable or the settings
    // store; an empty result leaves no local flags.
    const QString flags
        = m_settingsStore
              ->getValue(options::featureFlags.name, QString(), options::featureFlags.envName, QVariant())
              .toString();
    own->environment()->setLocalFeatureFlags(splitFeatureFlags(flags));
    // Starts from the permission stored at the last session answer, so that chat need not wait for
    // the server. applyUserInfo() replaces both the live and the stored value.
    own->environment()->setChatAllowed(m_settingsStore->getValueAsBool(keys::clientChatAllowed, false));

    connect(own, &data::Account::connectionStateChanged, this, &IdentityService::onConnectionStateChanged);
    connect(own, &data::Account::doChangePassword, this, &IdentityService::changePassword);
    connect(own, &data::RosterItem::doChangeAvatar, this, &IdentityService::updateAvatar);
    connect(own, &data::Account::doGenerateAvatar, this, &IdentityService::generateMyAvatar);
    connect(own, &data::Account::doGetPin, this, &IdentityService::getPin);
    connect(own, &data::Account::doFetchRedirection, this, &IdentityService::fetchRedirection);
    // The signal carries a plain int. Whatever is not RedirectTypeNotReached counts as
    // RedirectTypeAlways, so an unexpected number cannot become an invalid enum value.
    connect(own, &data::Account::doRedirect, this,
        [this](const QString& target, int type, bool enabled, util::ui::Callback* callback) {
            redirect(target, type == RedirectTypeNotReached ? RedirectTypeNotReached : RedirectTypeAlways,
                enabled, callback);
        });
    m_connectionService->messageListener.addListener<qv::proto::session::ClientChangeEvents>(
        ServerMessage::kClientChangeEvents, this);
    // A request that stands for user activity also reports the session as active. This costs
    // little traffic, as sendSessionState() drops a state equal to the last one sent.
    connect(m_connectionService.data(), &ConnectionService::sendingRequest, this,
        [this](const QString&, ClientMessage::MsgCase msgCase) {
            if (countsAsActivity(msgCase))
                sendSessionState(qv::proto::contact::SESSION_ACTIVE);
        });
}

// Empty parts are skipped, so "a,,b" gives two flags and an empty string none. Blanks are kept:
// "a, b" gives "a" and " b".
QStringList IdentityService::splitFeatureFlags(const QString& value)
{
    return value.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Tells requests that show a user at work from those that do not and must not end an away state.
// The list names the exceptions, so a message kind added to the protocol counts as activity until
// it is entered here.
bool IdentityService::countsAsActivity(ClientMessage::MsgCase msgCase)
{
    // Switches on the protocol's field numbers; the int conversion allows case labels without the
    // generated enumerator names.
    switch (int(msgCase)) {
    case 0: // none set
    case 3: // createMediaRequest
    case 40: // getContactListRequest
    case 91: // get_channel_list_events_request
    case 101: // setPreferredDeviceRequest
    case 107: // setDatevData
    case 108: // newJobInfo
    case 109: // cancelJob
    case 110: // getDynamicLocationsRequest
    case 113: // setLocation
    case 118: // findRecord
    case 127: // findPhonebookEntry
    case 130: // phonebookEntryForPhonecall
    case 132: // findChain
    case 141: // clientInfo
        return false;
    default:
        return true;
    }
}

// The user info is wrapped in a ServerMessage because the command factory works on whole server
// messages. An answer that does not convert to a UserInfo is applied as an empty one, which
// withdraws chat and profile rights.
void IdentityService::onMessage(const qv::proto::api::CreateSessionResponse& response)
{
    ServerMessage message;
    *message.mutable_userinfo() = response.user_info();
    const auto command = qv::cmd::CommandFactory::Instance().Create(message);
    const auto userInfo = command.dynamicCast<qv::cmd::xmppuser::UserInfo>();
    applyUserInfo(userInfo ? *userInfo : qv::cmd::xmppuser::UserInfo());
    // Emitted last: a directly connected receiver, such as the transport state machine, then finds
    // the account, its rights and the settings already filled.
    emit handShakeCompleted();
}

// Copies one session answer into the account, the environment and the settings. It runs for each
// session, so every right is set anew and not merely added to.
void IdentityService::applyUserInfo(const qv::cmd::xmppuser::UserInfo& userInfo)
{
    data::Account* own = account();
    data::Environment* environment = own->environment();
    const auto identity = userInfo.identity();

    own->setName(QStringLiteral("users/user-%1").arg(identity.value(QStringLiteral("db_003use_id"))));
    m_settingsStore->setString(keys::clientAccount, own->name());

    // Both rights are withdrawn first and given back only by a matching role type below. Without
    // this reset, a right taken away on the server would survive a reconnect, and the stored chat
    // permission would survive a restart.
    environment->setChatAllowed(false);
    m_settingsStore->setBool(keys::clientChatAllowed, false);
    own->setCanEditProfiles(false);
    for (const auto& role : userInfo.roleList().items) {
        for (const auto& roletype : role.roletypeList().items) {
            if (roletype.name() == QLatin1String("profile.personal")) {
                own->setCanEditProfiles(true);
            } else if (roletype.name() == QLatin1String("chat.allowed")) {
                environment->setChatAllowed(true);
                m_settingsStore->setBool(keys::clientChatAllowed, true);
            }
        }
    }

    m_rosterStore->fillItem(own);
    own->setUserInfo(userInfo);
    // The user's own name, where the roster does not list the user: what the user's notes show.
    if (own->fullName().isEmpty())
        own->setFullName(userInfo.name());

    // A client that started from a stored API token has no login user name: the token names
    // the user and the instance.
    const util::token::ApiToken token = environment->apiToken();
    // Login details take precedence, and the token fills each gap separately: with user name
    // "anna" from the login and no instance name, the JID becomes "anna@" followed by the token's
    // instance.
    QString userName = environment->loginDetailsUsername();
    if (userName.isEmpty())
        userName = token.identity();
    QString instanceName = environment->loginDetailsInstanceName();
    if (instanceName.isEmpty())
        instanceName = token.instanceName();
    own->setBareJid(QStringLiteral("%1@%2").arg(userName, instanceName));
    own->setUsername(userInfo.name());
    // Written once the name, user info, JID and user name are set, so that the roster store
    // receives the completed account.
    m_rosterStore->writeUser(getRegistry()->accountShared());

    const bool debugMode = identity.value(QStringLiteral("db_011acc_debug")) == QLatin1String("on");
    environment->setServerSideDebugMode(debugMode);
    // The password can be changed only for users whose authentication method is LOCAL.
    environment->setCanChangePassword(
        identity.value(QStringLiteral("db_003use_auth_method")) == QLatin1String("LOCAL"));
    m_settingsStore->setBool(keys::connectionDb011accDebug, debugMode);
    // The list is built from a set, so its order is arbitrary and may differ between sessions with
    // the same flags.
    const QSet<QString> features = environment->featureFlags();
    m_settingsStore->setStringList(
        keys::connectionFeatureFlags, QStringList(features.cbegin(), features.cend()));
}

// Serves logging alone and changes no state. The early return spares the string conversions when
// debug output is off.
void IdentityService::onMessage(const qv::proto::session::ClientChangeEvents& events)
{
    if (!lcIdentity().isDebugEnabled())
        return;
    if (events.events_size() == 0) {
        qCDebug(lcIdentity) << "Received ClientChangeEvents with no entries.";
        return;
    }
    qCDebug(lcIdentity) << "Received" << events.events_size() << "ClientChangeEvent(s).";
    for (const auto& event : events.events()) {
        qCDebug(lcIdentity).nospace().noquote()
            << "ClientChangeEvent:"
            << " client_identifier:" << QString::fromStdString(event.client_identifier())
            << " client_version:" << QString::fromStdString(event.client_version())
            << " client_features_csv:" << QString::fromStdString(event.client_features_csv())
            << " workstation:" << QString::fromStdString(event.workstation())
            << " is_online:" << (event.is_online() ? "true" : "false") << " last_seen:"
            << QString::fromStdString(google::protobuf::util::TimeUtil::ToString(event.last_seen()));
    }
}

void IdentityService::onActivateAutoAway()
{
    sendSessionState(qv::proto::contact::SESSION_AWAY);
}

void IdentityService::onDeactivateAutoAway()
{
    sendSessionState(qv::proto::contact::SESSION_ACTIVE);
}

// Reports active or away to the server, at most once in a row for the same state. An update that
// cannot be sent is dropped, not queued.
void IdentityService::sendSessionState(qv::proto::contact::SessionState state)
{
    if (state == m_lastSessionState) {
        qCDebug(lcIdentity) << "Session State is already set, will not send a message" << int(state);
        return;
    }
    // Both checks are needed: ConnectionLoss is among the accepted account states, so the
    // transport itself must also say that it is connected.
    const auto connectionState = account()->connectionState().value();
    const bool sendable = connectionState == data::Account::ConnectionSyncing
        || connectionState == data::Account::ConnectionFastForward
        || connectionState == data::Account::ConnectionLoss;
    if (!m_connectionService->isConnected() || !sendable) {
        qCDebug(lcIdentity) << "Skip session state update while offline" << int(state);
        return;
    }
    ClientMessage message;
    message.mutable_sessionupdateevent()->set_session_state(state);
    m_connectionService->sendEvent(message);
    // Recorded only after sending. A state skipped while offline leaves the old value, so the next
    // call with it is not mistaken for a repeat.
    m_lastSessionState = state;
}

// Repeats an away state when a connection reaches syncing, so that a user who was away before a
// reconnect is reported away in the new session too. Other states are not repeated.
void IdentityService::onConnectionStateChanged()
{
    if (account()->connectionState().value() != data::Account::ConnectionSyncing
        || m_lastSessionState != qv::proto::contact::SESSION_AWAY)
        return;
    // Forgets the last state first; otherwise sendSessionState() would see AWAY twice and send
    // nothing.
    m_lastSessionState = qv::proto::contact::SESSION_UNKNOWN;
    sendSessionState(qv::proto::contact::SESSION_AWAY);
}

namespace {

// kind is a pointer to one of ToastService's signals, which lets one helper serve warnings and
// successes. Without a registered ToastService the message is dropped.
void toast(Registry* registry,
    void (ToastService::*kind)(const QLoggingCategory&, const QString&, const QString&, int),
    const QString& text, const QString& tag)
{
    if (registry->has<ToastService>())
        emit(registry->get<ToastService>().data()->*kind)(lcIdentity(), text, tag, 5000);
}

// The single shape of a redirection result, used by both fetchRedirection() and redirect(), so
// that a view can read the same three keys after either.
QVariantMap redirectionResult(bool enabled, const QString& target, int redirectType)
{
    return { { QStringLiteral("enabled"), enabled }, { QStringLiteral("target"), target },
        { QStringLiteral("redirectType"), redirectType } };
}

} // namespace

// Checks the length locally before anything is sent; both limits are themselves accepted. A
// refused password is reported by toast and, if there is a callback, through its failure signal.
// Lengths count UTF-16 units, so a character outside the basic plane counts twice.
void IdentityService::changePassword(const QString& newPassword, util::ui::Callback* callback)
{
    if (newPassword.size() < minPasswordLength) {
        toast(getRegistry(), &ToastService::warning,
            tr("The new password needs to be at least 8 characters in length"),
            QStringLiteral("passwordAtLeast8"));
        if (callback)
            emit callback->failure(tr("The new password needs to be at least 8 characters in length"));
        return;
    }
    if (newPassword.size() > maxPasswordLength) {
        toast(getRegistry(), &ToastService::warning,
            tr("The new password needs to be less than 50 characters in length"),
            QStringLiteral("passwordLess50"));
        if (callback)
            emit callback->failure(tr("The new password needs to be less than 50 characters in length"));
        return;
    }
    // The cast gives both branches of the conditional one type, QObject*.
    auto* dispatcher
        = new ServerMessageDispatcher(m_connectionService, callback ? static_cast<QObject*>(callback) : this);
    // The view hears of every ending: the answer, a refusal, offline and the time-out.
    if (callback) {
        connect(dispatcher, &util::AbstractDispatcher::requestInProgress, callback,
            &util::ui::Callback::inProgress);
        connect(dispatcher, &util::AbstractDispatcher::requestDone, callback, &util::ui::Callback::done);
        connect(dispatcher, &util::AbstractDispatcher::requestFailed, callback,
            [callback](const QString& reason, int) { emit callback->failure(reason); });
    }
    // The answer arrives later, when the view and its callback may be gone. The QPointer is then
    // null and the success signal is left out, while the toast still appears.
    QPointer<util::ui::Callback> guarded(callback);
    dispatcher->messageListener.addListener<qv::proto::user::ChangePasswordResponse>(
        ServerMessage::kChangePasswordResponse,
        [this, guarded](const qv::proto::user::ChangePasswordResponse&) {
            toast(getRegistry(), &ToastService::success, tr("Password has been changed"), QString());
            if (guarded)
                emit guarded->success(QVariantMap());
        });
    // Raises the toast only. The callback's failure signal comes from the requestFailed connection
    // above, so emitting it here as well would report the refusal twice.
    dispatcher->messageListener.addListener<
        qv::proto::base::Failure>(ServerMessage::kFailure, [this](const qv::proto::base::Failure&) {
        toast(getRegistry(), &ToastService::warning,
            tr("Failed to change the password. It may not comply with the password complexity requirements"),
            QStringLiteral("passwordSecurity"));
    });
    ClientMessage message;
    message.mutable_change_password_request()->set_password(newPassword.toStdString());
    dispatcher->sendMessage(message);
}

// The PIN is handed to the callback alone and not kept here, so without a callback no request is
// made.
void IdentityService::getPin(util::ui::Callback* callback)
{
    if (!callback)
        return;
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    // The answer's own success carries the PIN; the dispatcher's empty one is not passed on.
    disconnect(dispatcher, &util::AbstractDispatcher::requestSuccessful, callback, nullptr);
    QPointer<util::ui::Callback> guarded(callback);
    dispatcher->messageListener.addListener<qv::proto::user::GetPinResponse>(
        ServerMessage::kGetPinResponse, [guarded](const qv::proto::user::GetPinResponse& response) {
            if (guarded)
                emit guarded->success({ { QStringLiteral("pin"), QString::fromStdString(response.pin()) } });
        });
    ClientMessage message;
    // The request has no fields to fill, but calling the mutable accessor selects it in the
    // message; without the call the message would carry no request at all.
    message.mutable_getpinrequest();
    dispatcher->sendMessage(message);
}

// Works without a callback too: the answer then just refreshes the account's phone state.
void IdentityService::fetchRedirection(util::ui::Callback* callback)
{
    auto* dispatcher
        = new ServerMessageDispatcher(m_connectionService, callback ? static_cast<QObject*>(callback) : this);
    if (callback) {
        dispatcher->connectCallback(callback);
        // As in getPin(), the dispatcher's own success is cut off, because the listener below
        // emits one that carries the settings. The callback would otherwise succeed twice.
        disconnect(dispatcher, &util::AbstractDispatcher::requestSuccessful, callback, nullptr);
    }
    QPointer<util::ui::Callback> guarded(callback);
    dispatcher->messageListener.addListener<qv::proto::call::GetRedirectNumberResponse>(
        ServerMessage::kGetRedirectNumberResponse,
        [this, guarded](const qv::proto::call::GetRedirectNumberResponse& response) {
            const QSharedPointer<data::PhoneState> phoneState = account()->phoneState();
            const QString target = QString::fromStdString(response.target());
            switch (response.outcome()) {
            case qv::proto::call::GetRedirectNumberResponse::OUTCOME_SUCCESS:
                // The phone state knows a redirection only as a number, with empty meaning none.
                // For a disabled redirection to "123" it is set to empty, while the callback still
                // gets "123" with enabled false, so a view can offer the number again.
                if (phoneState)
                    phoneState->setRedirection(response.enabled() ? target : QString());
                if (guarded) {
                    emit guarded->success(redirectionResult(response.enabled(), target,
                        response.type() == qv::proto::call::REDIRECT_TYPE_NOT_REACHED ? RedirectTypeNotReached
                                                                                      : RedirectTypeAlways));
                }
                break;
            // Having no redirection stored is a success: the callback gets a disabled one with an
            // empty target.
            case qv::proto::call::GetRedirectNumberResponse::OUTCOME_EMPTY:
                if (phoneState)
                    phoneState->setRedirection(QString());
                if (guarded)
                    emit guarded->success(redirectionResult(false, QString(), RedirectTypeAlways));
                break;
            // This and the remaining outcomes leave the phone state as it was, since they say
            // nothing about the real redirection.
            case qv::proto::call::GetRedirectNumberResponse::OUTCOME_FAILED:
                if (guarded)
                    emit guarded->failure(tr("Failed to load redirection settings"));
                break;
            case qv::proto::call::GetRedirectNumberResponse::OUTCOME_ERROR:
                if (guarded)
                    emit guarded->failure(tr("Unexpected error while loading redirection settings"));
                break;
            default:
                if (guarded)
                    emit guarded->failure(tr("Unknown redirection response"));
                break;
            }
        });
    ClientMessage message;
    message.mutable_getredirectnumberrequest();
    dispatcher->sendMessage(message);
}

// Changes the user's redirection in one of two ways, chosen by a feature flag: a command that
// knows only a target, or a request that also carries the type and the enabled state.
void IdentityService::redirect(
    const QString& targetNumber, RedirectType redirectType, bool enabled, util::ui::Callback* callback)
{
    const QSharedPointer<data::PhoneState> phoneState = account()->phoneState();
    if (!account()->environment()->featureFlagEnhanceRedirectionSettings()) {
        // The command has no separate off switch, so an empty target stands for disabled.
        const QString target = enabled ? targetNumber : QString();
        const QString current = phoneState ? phoneState->redirection() : QString();
        // Nothing would change, so success is reported at once without a request. A missing phone
        // state counts as no redirection: switching off then ends here as well.
        if (target == current) {
            if (callback)
                emit callback->success(redirectionResult(enabled, targetNumber, redirectType));
            return;
        }
        auto* command = new qv::cmd::redirect::ModifyOwn();
        command->setTarget(target);
        auto* dispatcher = new IQDispatcher(m_connectionService);
        dispatcher->connectCallback(callback);
        dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(
            [](const qv::cmd::base::Success&) {});
        dispatcher->sendCommand(command, false);
        // This path does not touch the phone state, and the redirect type is not part of the
        // command.
        return;
    }

    auto* dispatcher
        = new ServerMessageDispatcher(m_connectionService, callback ? static_cast<QObject*>(callback) : this);
    if (callback) {
        dispatcher->connectCallback(callback);
        disconnect(dispatcher, &util::AbstractDispatcher::requestSuccessful, callback, nullptr);
    }
    QPointer<util::ui::Callback> guarded(callback);
    dispatcher->messageListener.addListener<qv::proto::call::SetRedirectNumberResponse>(
        ServerMessage::kSetRedirectNumberResponse,
        [this, guarded, targetNumber, redirectType, enabled](
            const qv::proto::call::SetRedirectNumberResponse& response) {
            // Any outcome but success is reported as one failure, and the phone state keeps its
            // value.
            if (response.outcome() != qv::proto::call::SetRedirectNumberResponse::OUTCOME_SUCCESS) {
                if (guarded)
                    emit guarded->failure(tr("Redirection could not be changed"));
                return;
            }
            // The server's form of the number wins over the one entered; an empty answer falls
            // back to the requested number.
            const QString answered = QString::fromStdString(response.target());
            const QString target = answered.isEmpty() ? targetNumber : answered;
            // Fetched again when the answer arrives, so the account's current phone state is
            // updated and not the one from the time of the request.
            if (const QSharedPointer<data::PhoneState> state = account()->phoneState())
                state->setRedirection(enabled ? target : QString());
            if (guarded)
                emit guarded->success(redirectionResult(enabled, target, redirectType));
        });
    ClientMessage message;
    auto* request = message.mutable_setredirectnumberrequest();
    request->set_enabled(enabled);
    // The number is sent even when the redirection is being disabled; the enabled field alone
    // switches it off.
    request->set_target(targetNumber.toStdString());
    request->set_type(redirectType == RedirectTypeNotReached ? qv::proto::call::REDIRECT_TYPE_NOT_REACHED
                                                             : qv::proto::call::REDIRECT_TYPE_ALWAYS);
    dispatcher->sendMessage(message);
}

// Uploads an image as the user's avatar. Empty or undecodable bytes are only logged, as neither
// can be shown; an image that stays too large and a failed upload are reported by toast.
void IdentityService::updateAvatar(const QByteArray& avatarImg)
{
    if (avatarImg.isEmpty()) {
        qCWarning(lcIdentity) << "tried to update avatar with empty bytes";
        return;
    }
    QImage image;
    // Decoding also acts as the check that the bytes are an image, so it runs even when no
    // compression is needed.
    if (!image.loadFromData(avatarImg)) {
        qCWarning(lcIdentity) << "Failed to load avatar image from data";
        return;
    }
    // Bytes within the limit are uploaded unchanged, in their original format; only larger ones
    // are encoded again.
    QByteArray bytes = avatarImg;
    if (bytes.size() > maxAvatarBytes) {
        bytes = util::FileUtil::compressUntilTargetSizeReached(image, 512, maxAvatarBytes, 90, 5);
        // Compression may end without reaching the limit, so the result is checked before it is
        // sent.
        if (bytes.isEmpty() || bytes.size() > maxAvatarBytes) {
            toast(getRegistry(), &ToastService::warning,
                tr("Unable to compress avatar image within the size limit"), QString());
            return;
        }
    }
    data::Account* own = account();
    qCInfo(lcIdentity).noquote() << "S -> UpdateUserContactRequest: "
                                 << ", statusText: " << own->statusText() << ", avatar: true";
    ClientMessage message;
    auto* request = message.mutable_updateusercontactrequest();
    // Takes the part after the last slash: the account "users/user-12" is addressed as
    // "contacts/user-12". An empty account name gives an empty contact name instead of a bare
    // "contacts/".
    const QString lastPart = own->name().section(QLatin1Char('/'), -1);
    request->set_name(
        lastPart.isEmpty() ? std::string() : QStringLiteral("contacts/%1").arg(lastPart).toStdString());
    // The size is passed explicitly because image data contains zero bytes, at which a plain C
    // string would end.
    request->mutable_avatar()->set_value(bytes.constData(), size_t(bytes.size()));
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->messageListener.addListener<qv::proto::contact::UpdateUserContactResponse>(
        ServerMessage::kUpdateUserContactResponse,
        [](const qv::proto::contact::UpdateUserContactResponse&) {});
    // The user hears of an upload that did not arrive (offline, no answer, refused).
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](const QString& reason, int) {
        toast(getRegistry(), &ToastService::warning, tr("The avatar could not be changed: %1").arg(reason),
            QString());
    });
    dispatcher->sendMessage(message);
}

void IdentityService::generateMyAvatar()
{
    const QString name = account()->fullName();
    if (name.isEmpty())
        return;
    qCDebug(lcIdentity) << "generateMyAvatar: " << name;
    // -1 lies outside the hue range, which makes generateAvatarImage() pick a random one.
    // Generating again can therefore change the colour.
    generateMyAvatarInternal(name, -1);
}

void IdentityService::generateMyAvatarInternal(const QString& name, int hue)
{
    updateAvatar(generateAvatarImage(name, hue));
}

// Sets a generated picture on the contact object without an upload. Its hue is derived from the
// phone number, so the colour does not change at random between calls. A contact without a name
// loses its avatar, as there are no initials to draw.
void IdentityService::generateContactAvatar(QSharedPointer<data::Contact> contact)
{
    if (!contact)
        return;
    if (contact->fullName().isEmpty()) {
        contact->setAvatar(QByteArray());
        emit contact->avatarChanged();
        return;
    }
    const QString number = contact->phoneNumber();
    // The last three characters. For a shorter number the start is clamped to its beginning and the
    // length (the number's own) shortened by as much: "12" gives "1", a single character nothing.
    qsizetype start = number.size() - 3;
    // Too long on purpose for normal numbers, as mid() stops at the end of the string: for
    // "4930123456" start is 7 and the result "456".
    qsizetype length = number.size();
    if (start < 0) {
        length += start;
        start = 0;
    }
    const QString digits = length > 0 ? number.mid(start, length) : QString();
    bool ok = false;
    // Text that is not a number, or an empty string, gives hue 0. Values above the colour circle
    // wrap around: "456" gives 96.
    int value = digits.toInt(&ok);
    if (!ok)
        value = 0;
    contact->setAvatar(generateAvatarImage(contact->fullName(), value % 360));
    emit contact->avatarChanged();
}

// Gives up to two upper-case letters: the initials of the first two words, or the first two
// letters of a single word. "Anna Maria Berg" gives "AM", "Bob" gives "BO".
QString IdentityService::avatarInitials(const QString& name)
{
    // Static, so the expression is compiled once. A hyphen is removed without leaving a blank,
    // which joins the words: "Anna-Maria" becomes "AnnaMaria" and gives "AN".
    static const QRegularExpression removed(QStringLiteral("[!@#$%^&*\\[\\]{}()_`~?></\"'|.,:;\\\\0-9+-=]+"));
    QString cleaned = name;
    cleaned.remove(removed);
    // Removal can leave two blanks in a row, as in "Anna & Berg". Unless they are merged, the
    // second part of the split would be empty and the result just "A".
    cleaned = cleaned.simplified();
    // A name made up of removed characters alone is used as it stands, so "123" gives "12" and not
    // an empty picture.
    const QString used = cleaned.isEmpty() ? name : cleaned;
    if (used.size() < 3)
        return used.toUpper();
    const QStringList parts = used.split(QLatin1Char(' '));
    if (parts.size() > 1)
        return (parts.at(0).left(1) + parts.at(1).left(1)).toUpper();
    return used.left(2).toUpper();
}

// Draws white initials on a coloured 512 by 512 square and returns it as JPEG bytes. A hue from 0
// to 359 is used as given; any other value asks for a random one.
QByteArray IdentityService::generateAvatarImage(QString name, int hue)
{
    qCDebug(lcIdentity) << "generating avatar image for" << name;
    const QString initials = avatarInitials(name);
    if (hue < 0 || hue > 359) {
        // Both bounds are inclusive, so the result is always a valid hue.
        std::uniform_int_distribution<int> hues(0, 359);
        hue = hues(util::rng::random_number_generator());
    }
    QImage image(512, 512, QImage::Format_RGB32);
    // Only the hue varies. The fixed low lightness keeps the background dark enough for the white
    // letters.
    image.fill(QColor::fromHsl(hue, 128, 90, 255));
    QPainter painter(&image);
    QFont font(QStringLiteral("Monospace"), 205, 300, false);
    font.setStyleStrategy(QFont::PreferQuality);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(image.rect(), Qt::AlignCenter, initials);
    // Ends painting before the image is saved, so that no active painter still holds it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 50);
    return bytes;
}

} // namespace service
