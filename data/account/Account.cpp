/*
 * Builds the user's data models once, in the constructor, and afterwards takes in and announces
 * connection, store and configuration state. setUserInfo() keeps the received configuration whole
 * and spreads parts of it to the locations, calls and environment, while questions such as
 * isSupervisor() are answered from the kept copy. A connection change has two side effects: the
 * failure counter, updated inside setConnectionState(), and the clearing of the calls, which hangs
 * on the signal. clear() empties the user's data but keeps the model objects, so the getters
 * return the same pointers before and after a logout.
 */
#include "data/account/Account.h"

#include "cmd/core/Constants.h"
#include "data/account/Environment.h"
#include "data/call/LimitedRowsProxyModel.h"
#include "data/call/OnlyTrunksProxyModel.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/OutboundRuleListProxyModel.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/chat/FileTransferList.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "data/label/LabelListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "data/pickup/PickupList.h"
#include "data/profile/ProfilesList.h"
#include "data/profile/ProfilesListProxyModel.h"
#include "data/roster/AvatarCache.h"
#include "data/roster/Role.h"
#include "data/roster/RosterList.h"
#include "data/sqlmodel/SqlJournal.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaEnum>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAccount, "account")

namespace data {

namespace {

// E must be declared with Q_ENUM, or QMetaEnum::fromType() does not compile. A value without an
// enumerator gives a null pointer.
template<typename E>
const char* enumName(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(value);
}

// ConnectionLoss still counts as online, whereas ConnectionHandShake and
// ConnectionNoEventReplication do not. Both isOnline() and the failure counter depend on this
// choice.
bool isOnlineState(Account::ConnectionStateEnum state)
{
    return state == Account::ConnectionSyncing || state == Account::ConnectionFastForward
        || state == Account::ConnectionLoss;
}

} // namespace

// The order of creation matters: the device list takes the location list, the proxies take their
// source lists, and the clear() near the end uses the environment and the profiles list.
Account::Account()
    : SignedInUser(QString())
{
    m_environment = new Environment(this);
    // sendingVideo() reads the environment, so the environment's change is passed on as the
    // account's own signal.
    connect(m_environment, &Environment::sendingVideoChanged, this, &SignedInUser::sendingVideoChanged);

    m_locations = new LocationList(this);
    m_devices = new DeviceList(this, m_locations);

    m_conversation = new Conversation(this);
    m_roster = new roster::RosterList(this);
    m_fileTransfers = new FileTransferList(this);
    m_phonebooks = new PhonebookList(this);
    m_calls = new call::PhonecallList(this);
    // The calls end with the connection.
    connect(this, &Account::connectionStateChanged, m_calls, [this] {
        // Reads the new state, because setConnectionState() stores it before emitting.
        // ConnectionLoss is not listed, so calls outlive a lost connection until one of these
        // states follows. With m_calls as context object, the connection ends when the list is
        // destroyed.
        switch (m_connectionState) {
        case ConnectionDisconnected:
        case ConnectionFailed:
        case ConnectionFailedRateLimit:
            m_calls->clear();
            break;
        default:
            break;
        }
    });
    m_pickups = new pickup::PickupList(this);
    m_allLabels = new LabelListModel(this);

    m_journal = new ui::SqlJournal(this);

    m_outboundRuleList = new OutboundRuleList(this);
    m_outboundRuleListProxyModel = new OutboundRuleListProxyModel(this);
    m_outboundRuleListProxyModel->setSourceModel(m_outboundRuleList);
    m_outboundRuleListRedirectionProxyModel = new OnlyTrunksProxyModel(this);
    m_outboundRuleListRedirectionProxyModel->setSourceModel(m_outboundRuleList);
    m_outboundRuleListThreeProxyModel = new LimitedRowsProxyModel(this);
    m_outboundRuleListThreeProxyModel->setSourceModel(m_outboundRuleList);

    m_profilesList = new profile::ProfilesList(this);
    m_profilesListProxyModel = new profile::ProfilesListProxyModel(this);
    m_profilesListProxyModel->setSourceModel(m_profilesList);
    // The proxy filters and sorts the list's changes itself (dynamic sorting); a changed list only
    // needs the order set, which does nothing once it is. Throwing the proxy's mapping away on every
    // list event would sort the whole list a second time.
    connect(m_profilesList, &profile::ProfilesList::listChanged, this,
        [this] { m_profilesListProxyModel->sort(0, Qt::AscendingOrder); });

    clear();
    // Without an application object instance() is null, and the account is then not cleared on
    // quitting.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Account::clear);
    m_connectionState = ConnectionInitial;
}

Account::~Account() = default;

QSharedPointer<Account> Account::create()
{
    // The constructor is private, which rules out QSharedPointer::create(); the lambda belongs to
    // a member function and may therefore use it and delete the object.
    QSharedPointer<Account> account(new Account, [](Account* a) { delete a; });
    // A weak reference to itself; a strong one would keep the account alive for good. It is set
    // after construction, so sharedFromThis() gives null inside the constructor.
    account->m_self = account;
    return account;
}

QSharedPointer<Account> Account::sharedFromThis() const
{
    return m_self.toStrongRef();
}

QSharedPointer<RosterUser> Account::sharedUser() const
{
    return sharedFromThis();
}

bool Account::sendingVideo() const
{
    return m_environment->sendingVideo();
}

AccountQmlProxy Account::proxy() const
{
    return AccountQmlProxy(sharedFromThis());
}

Account::ConnectionState Account::connectionState() const
{
    return ConnectionState(m_connectionState);
}

int Account::connectionStateValue() const
{
    return m_connectionState;
}

// Updates the failure counter first and the state second. From Connecting with a count of 0, the
// sequence Failed, Connecting, Failed gives 1, 1, 2; a Disconnected after that gives 0. Failed
// reported twice in a row counts once, and ConnectionFailedRateLimit does not count.
void Account::setConnectionState(ConnectionState state)
{
    // A failed store freezes both the state and the counter until setStoreState() reports
    // something else.
    if (m_storeState == StoreFailure)
        return;

    const ConnectionStateEnum newState = state.value();
    // Tests the state being left, not the one entered: arriving in ConnectionSyncing with a count
    // of 2 keeps the 2 until the next call. That call resets it even if it reports
    // ConnectionFailed, so the failure that ends an online phase is not counted.
    if (isOnlineState(m_connectionState)) {
        m_connectionFailedCount = 0;
    } else if (newState == ConnectionFailed && m_connectionState != ConnectionFailed
        && m_connectionFailedCount < 255) {
        const quint8 before = m_connectionFailedCount;
        // The condition's limit of 255 keeps the quint8 from wrapping round to 0.
        ++m_connectionFailedCount;
        qCDebug(lcAccount) << "connection attempt failed, increase failure counter from" << before << "to"
                           << m_connectionFailedCount;
    } else if (newState == ConnectionDisconnected) {
        m_connectionFailedCount = 0;
    }

    // Comes after the counter: a repeated ConnectionSyncing still resets the count although no
    // signal follows.
    if (newState == m_connectionState)
        return;
    qCInfo(lcAccount) << "New connection state:" << enumName(newState);
    m_connectionState = newState;
    emit connectionStateChanged();
}

quint8 Account::connectionFailedCount() const
{
    return m_connectionFailedCount;
}

Account::StoreState Account::storeState() const
{
    return m_storeState;
}

void Account::setStoreState(StoreState state)
{
    if (m_storeState == state)
        return;
    qCDebug(lcAccount) << "New store state:" << enumName(state);
    m_storeState = state;
    emit storeStateChanged();
}

uint16_t Account::syncPercentage() const
{
    return m_syncPercentage;
}

void Account::setSyncPercentage(uint16_t percentage)
{
    // An unchanged value stays silent, so repeated progress reports do not wake the views.
    if (m_syncPercentage == percentage)
        return;
    m_syncPercentage = percentage;
    emit syncPercentageChanged();
}

bool Account::isOnline() const
{
    return isOnlineState(m_connectionState);
}

bool Account::isOffline() const
{
    return !isOnline();
}

bool Account::isSyncing() const
{
    return m_connectionState == ConnectionSyncing;
}

qv::cmd::xmppuser::UserInfo Account::userInfo() const
{
    return m_userInfo;
}

// Replaces the whole configuration, then updates what is derived from it. Roles, skills and
// subscriptions held by the account have their own setters and are not touched here.
void Account::setUserInfo(const qv::cmd::xmppuser::UserInfo& info)
{
    // Stored first, so that code reached through the handler or the signals below already reads
    // the new configuration from userInfo().
    m_userInfo = info;
    setPhoneNumber(info.identity().value(qv::cmd::constants::IDENTITY_EXTENSION));
    // The handler takes the place of the location list's own handling; the two do not both run.
    if (m_currentLocationHandler)
        m_currentLocationHandler(info.locationList());
    else
        m_locations->onCurrentLocationReceived(info.locationList());

    const qv::cmd::faxserver::Faxdevice fax = info.faxdevice();
    // A configuration without a fax extension clears the number left by an earlier one.
    setFaxNumber(
        fax.contains(QStringLiteral("extension")) ? fax.value(QStringLiteral("extension")) : QString());

    m_calls->setCallWaitingEnabled(
        qv::cmd::Command::stringToBool(info.identity().value(qv::cmd::constants::IDENTITY_CALLWAITING)));
    refreshProfilesProxy();

    // An empty text leaves the environment's flags as they were. "a,,b" gives the two flags "a"
    // and "b"; spaces around a flag would remain part of it.
    if (!info.features().isEmpty())
        m_environment->setFeatureFlags(info.features().split(QLatin1Char(','), Qt::SkipEmptyParts));
}

QList<QSharedPointer<Role>> Account::roles() const
{
    return m_roles;
}

void Account::setRoles(const QList<QSharedPointer<Role>>& roles)
{
    m_roles = roles;
    // Compares in lower case, so "ada" comes before "Bob", where plain comparison would put the
    // capital first. The pointers must not be null. Roles whose names differ only in case may end
    // up in either order, as std::sort is not stable.
    std::sort(
        m_roles.begin(), m_roles.end(), [](const QSharedPointer<Role>& a, const QSharedPointer<Role>& b) {
            return a->displayName().toLower() < b->displayName().toLower();
        });
    // Emitted on every call, also when the same roles are set again.
    emit rolesChanged();
}

QList<QString> Account::skills() const
{
    return m_skills;
}

void Account::setSkills(const QList<QString>& skills)
{
    m_skills = skills;
}

QList<qv::cmd::event::Subscription> Account::subscriptions() const
{
    return m_subscriptions;
}

void Account::setSubscriptions(const QList<qv::cmd::event::Subscription>& subscriptions)
{
    m_subscriptions = subscriptions;
}

QString Account::groupExternalNumber() const
{
    // Before the first setUserInfo() and after clear() this is the value of a default
    // configuration.
    return m_userInfo.systemConfiguration().groupExternalNumber();
}

QString Account::externalFqdn() const
{
    return m_userInfo.systemConfiguration().externalFqdn();
}

bool Account::amPm() const
{
    return m_environment->amPm();
}

bool Account::canEditProfiles() const
{
    return m_canEditProfiles;
}

void Account::setCanEditProfiles(bool canEdit)
{
    if (m_canEditProfiles == canEdit)
        return;
    m_canEditProfiles = canEdit;
    // The right decides which profiles the views list.
    refreshProfilesProxy();
}

bool Account::isPhonebookManager() const
{
    const QString role = m_userInfo.identity().value(qv::cmd::constants::IDENTITY_AUTHROLE);
    // Any role text counts except this one; a user without the attribute, as after clear(), is no
    // manager.
    return !role.isEmpty() && role != QLatin1String("ROLE_GRAFANA_VIEWER");
}

bool Account::isSupervisor()
{
    const qv::cmd::base::RoleList roles = m_userInfo.roleList();
    for (const qv::cmd::base::Role& role : roles.items) {
        const qv::cmd::base::RoletypeList types = role.roletypeList();
        for (const qv::cmd::base::Roletype& type : types.items) {
            // The name must match exactly, case included; one matching type in any role is enough.
            if (type.name() == QLatin1String("xmpp.supervisor"))
                return true;
        }
    }
    return false;
}

void Account::clear()
{
    AvatarCache::clear();
    m_environment->reset();
    m_skills.clear();
    m_roles.clear();
    m_subscriptions.clear();
    // From here on, the questions answered from the configuration see a default one.
    m_userInfo = qv::cmd::xmppuser::UserInfo();
    setBareJid(QString());
    setName(QString());
    setAvatar(QByteArray());
    m_profilesList->clear();
    // Set directly, not through setCanEditProfiles(), so no refresh of the proxy is started for
    // the list just cleared.
    m_canEditProfiles = false;
    // Comes last, so that listeners find the account's own data already reset.
    emit clearData();
}

// invalidate() makes the proxy filter and sort anew. This is needed when the account's state has
// changed but the source list has not, because then no signal from the list reaches the proxy.
void Account::refreshProfilesProxy()
{
    m_profilesListProxyModel->invalidate();
    m_profilesListProxyModel->sort(0, Qt::AscendingOrder);
}

LocationList* Account::locations() const
{
    return m_locations;
}

DeviceList* Account::devices() const
{
    return m_devices;
}

roster::RosterList* Account::roster() const
{
    return m_roster;
}

PhonebookList* Account::phonebooks() const
{
    return m_phonebooks;
}

FileTransferList* Account::fileTransfers() const
{
    return m_fileTransfers;
}

call::PhonecallList* Account::calls() const
{
    return m_calls;
}

ui::SqlJournal* Account::journal() const
{
    return m_journal;
}

OutboundRuleList* Account::outboundRuleList() const
{
    return m_outboundRuleList;
}

OutboundRuleListProxyModel* Account::outboundRuleListProxyModel() const
{
    return m_outboundRuleListProxyModel;
}

OutboundRuleListProxyModel* Account::outboundRuleListRedirectionProxyModel() const
{
    // Returned as its base class; the conversion needs the full type, which this source includes.
    return m_outboundRuleListRedirectionProxyModel;
}

LimitedRowsProxyModel* Account::outboundRuleListThreeProxyModel() const
{
    return m_outboundRuleListThreeProxyModel;
}

pickup::PickupList* Account::pickups() const
{
    return m_pickups;
}

Conversation* Account::conversation() const
{
    return m_conversation;
}

LabelListModel* Account::allLabels() const
{
    return m_allLabels;
}

Environment* Account::environment() const
{
    return m_environment;
}

profile::ProfilesList* Account::profilesList() const
{
    return m_profilesList;
}

profile::ProfilesListProxyModel* Account::profilesListProxyModel() const
{
    return m_profilesListProxyModel;
}

} // namespace data
