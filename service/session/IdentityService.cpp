#include "service/session/IdentityService.h"

#include "cmd/CommandFactory.h"
#include "cmd/xmppuser/UserInfo.h"
#include "data/Account.h"
#include "data/Environment.h"
#include "service/connection/ConnectionService.h"
#include "service/registry/Registry.h"
#include "service/settings/Options.h"
#include "service/settings/SettingsKeys.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "util/token/ApiToken.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLoggingCategory>

#include <google/protobuf/util/time_util.h>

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

void IdentityService::configure()
{
    AbstractService::configure();
    QCommandLineOption option(options::featureFlags.name,
        QStringLiteral("Comma separated list of feature flags to enable. Via Environment: Set QV_FEATURE_FLAGS to "
                       "desired value."),
        options::featureFlags.name, QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    SettingsStore::cmdLineParser()->addOption(option);
}

void IdentityService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_connectionService->messageListener.addListener<qv::proto::api::CreateSessionResponse>(
        ServerMessage::kCreateSessionResponse, this);
    m_settingsStore = getRegistry()->get<SettingsStore>();
    m_rosterStore = getRegistry()->get<store::RosterStore>();

    data::Account* own = account();
    connect(own, &data::Account::doActivateAutoAway, this, &IdentityService::onActivateAutoAway);
    connect(own, &data::Account::doDeactivateAutoAway, this, &IdentityService::onDeactivateAutoAway);

    const QString flags = m_settingsStore
                              ->getValue(options::featureFlags.name, QString(), options::featureFlags.envName,
                                  QVariant())
                              .toString();
    own->environment()->setLocalFeatureFlags(splitFeatureFlags(flags));
    own->environment()->setChatAllowed(m_settingsStore->getValueAsBool(keys::clientChatAllowed, false));

    connect(own, &data::Account::connectionStateChanged, this, &IdentityService::onConnectionStateChanged);
    m_connectionService->messageListener.addListener<qv::proto::session::ClientChangeEvents>(
        ServerMessage::kClientChangeEvents, this);
    connect(m_connectionService.data(), &ConnectionService::sendingRequest, this,
        [this](const QString&, ClientMessage::MsgCase msgCase) {
            if (countsAsActivity(msgCase))
                sendSessionState(qv::proto::contact::SESSION_ACTIVE);
        });
}

QStringList IdentityService::splitFeatureFlags(const QString& value)
{
    return value.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool IdentityService::countsAsActivity(ClientMessage::MsgCase msgCase)
{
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

void IdentityService::onMessage(const qv::proto::api::CreateSessionResponse& response)
{
    ServerMessage message;
    *message.mutable_userinfo() = response.user_info();
    const auto command = qv::cmd::CommandFactory::Instance().Create(message);
    const auto userInfo = command.dynamicCast<qv::cmd::xmppuser::UserInfo>();
    applyUserInfo(userInfo ? *userInfo : qv::cmd::xmppuser::UserInfo());
    emit handShakeCompleted();
}

void IdentityService::applyUserInfo(const qv::cmd::xmppuser::UserInfo& userInfo)
{
    data::Account* own = account();
    data::Environment* environment = own->environment();
    const auto identity = userInfo.identity();

    own->setName(QStringLiteral("users/user-%1").arg(identity.value(QStringLiteral("db_003use_id"))));
    m_settingsStore->setString(keys::clientAccount, own->name());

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

    // A client that started from a stored API token has no login user name: the token names
    // the user and the instance.
    const util::token::ApiToken token = environment->apiToken();
    QString userName = environment->loginDetailsUsername();
    if (userName.isEmpty())
        userName = token.identity();
    QString instanceName = environment->loginDetailsInstanceName();
    if (instanceName.isEmpty())
        instanceName = token.instanceName();
    own->setBareJid(QStringLiteral("%1@%2").arg(userName, instanceName));
    own->setUsername(userInfo.name());
    m_rosterStore->writeUser(getRegistry()->accountShared());

    const bool debugMode = identity.value(QStringLiteral("db_011acc_debug")) == QLatin1String("on");
    environment->setServerSideDebugMode(debugMode);
    environment->setCanChangePassword(identity.value(QStringLiteral("db_003use_auth_method")) == QLatin1String("LOCAL"));
    m_settingsStore->setBool(keys::connectionDb011accDebug, debugMode);
    const QSet<QString> features = environment->featureFlags();
    m_settingsStore->setStringList(keys::connectionFeatureFlags, QStringList(features.cbegin(), features.cend()));
}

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
            << "ClientChangeEvent:" << " client_identifier:" << QString::fromStdString(event.client_identifier())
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

void IdentityService::sendSessionState(qv::proto::contact::SessionState state)
{
    if (state == m_lastSessionState) {
        qCDebug(lcIdentity) << "Session State is already set, will not send a message" << int(state);
        return;
    }
    const auto connectionState = account()->connectionState().value();
    const bool sendable = connectionState == data::Account::ConnectionSyncing
        || connectionState == data::Account::ConnectionFastForward || connectionState == data::Account::ConnectionLoss;
    if (!m_connectionService->isConnected() || !sendable) {
        qCDebug(lcIdentity) << "Skip session state update while offline" << int(state);
        return;
    }
    ClientMessage message;
    message.mutable_sessionupdateevent()->set_session_state(state);
    m_connectionService->sendEvent(message);
    m_lastSessionState = state;
}

void IdentityService::onConnectionStateChanged()
{
    if (account()->connectionState().value() != data::Account::ConnectionSyncing
        || m_lastSessionState != qv::proto::contact::SESSION_AWAY)
        return;
    m_lastSessionState = qv::proto::contact::SESSION_UNKNOWN;
    sendSessionState(qv::proto::contact::SESSION_AWAY);
}

} // namespace service
