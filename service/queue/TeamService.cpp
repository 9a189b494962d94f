/*
 * Keeps the pushed queue states and the user's own membership states in two hashes keyed by queue
 * display name, and copies them into the roster's team entries. A state is stored first and then
 * announced by a signal, and the slot wired up for each new team picks out its own name. The
 * events of a subscribed queue bypass the hashes and go straight to the team. In the other
 * direction, signals raised on a team entry become agent requests once the local membership state
 * allows them. init() has to run first, since it sets the connection and all listeners.
 */
#include "service/queue/TeamService.h"

#include "cmd/base/Success.h"
#include "cmd/base/Transfer.h"
#include "cmd/queue/AgentLogin.h"
#include "cmd/queue/AgentLogout.h"
#include "cmd/queue/AgentPause.h"
#include "cmd/queue/AgentUnpause.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/queue/TeamCallWaiting.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamMember.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/queue/TeamWaitingCalls.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "team.pb.h"

#include <QBuffer>
#include <QCommandLineOption>
#include <QImage>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcTeamService, "service.TeamService")

namespace service {

using data::call::Phonecall;
using data::call::PhonecallPtr;

TeamService::TeamService(QObject* parent)
    : AbstractService(parent)
{ }

TeamService::~TeamService() = default;

void TeamService::configure()
{
    AbstractService::configure();
    // init() asks the settings for this option, so it has to be known to the parser by then.
    SettingsStore::cmdLineParser()->addOption(QCommandLineOption(options::disableQueueState.name,
        QStringLiteral(
            "Disable queue state UI on this client. Via Environment: Set QV_DISABLE_QUEUE_STATE to any "
            "value")));
}

void TeamService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    data::Account* own = account();
    // Only teams added from here on are wired up, so this has to be connected before the roster
    // fills. The signal carries the base type; the cast yields null for an item that is no team,
    // and onNewTeam() drops that.
    connect(own->roster(), &data::roster::RosterList::teamAdded, this,
        [this](
            const QSharedPointer<data::RosterItem>& team) { onNewTeam(team.objectCast<data::TeamEntry>()); });
    // All three ways of being offline drop the cached states; other connection states leave them
    // alone.
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        const auto state = account()->connectionState().value();
        if (state == data::Account::ConnectionDisconnected || state == data::Account::ConnectionFailed
            || state == data::Account::ConnectionFailedRateLimit)
            onDisconnected();
    });
    m_connectionService->commandDispatcher.addListener<qv::cmd::queue::QueueMemberState>(
        [this](const qv::cmd::queue::QueueMemberState& state) { onCommand(state); });
    m_connectionService->commandDispatcher.addListener<qv::cmd::queue::QueueState>(
        [this](const qv::cmd::queue::QueueState& state) { onCommand(state); });
    const auto settings = getRegistry()->get<SettingsStore>();
    // The option disables and the flag enables, hence the negation: without the option the queue
    // state is on.
    own->environment()->setIsQueueStateEnabled(
        !settings->isSet(options::disableQueueState.name, QString(), options::disableQueueState.envName));
    // The own membership states are part of the user info, which is read when the connection
    // enters its syncing state.
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState().value() == data::Account::ConnectionSyncing)
            onSyncing();
    });
    using ServerMessage = qv::proto::message::ServerMessage;
    m_connectionService->messageListener.addListener<qv::proto::team::QueueMemberStatesEvent>(
        ServerMessage::kQueueMemberStatesEvent, this);
    m_connectionService->messageListener.addListener<qv::proto::team::QueueCallEntryListEvent>(
        ServerMessage::kQueueCallEntryListEvent, this);
}

void TeamService::onDisconnected()
{
    // No signal goes out here, so the team entries keep showing their last state until a new one
    // arrives or updateTeam() runs.
    m_queueStates.clear();
    m_myStates.clear();
}

void TeamService::onSyncing()
{
    for (const qv::cmd::queue::QueueMemberState& state : account()->userInfo().queueMemberStates().items) {
        // Stored before the signal, because the slots in onNewTeam() read the value back from
        // m_myStates. A second state for the same queue replaces the first.
        m_myStates.insert(state.queue(), state);
        emit myQueueStateChanged(state.queue());
    }
}

void TeamService::onCommand(const qv::cmd::queue::QueueMemberState& state)
{
    // Same order as in onSyncing(): the slot of the matching team reads the hash, not the signal's
    // argument, to get the state.
    m_myStates.insert(state.queue(), state);
    emit myQueueStateChanged(state.queue());
}

void TeamService::onCommand(const qv::cmd::queue::QueueState& state)
{
    // The key is the name carried by the state, which the slots compare with a team's full name.
    // The whole state is replaced, not merged.
    m_queueStates.insert(state.name(), state);
    emit queueStateReceived(state.name());
}

void TeamService::onNewTeam(QSharedPointer<data::TeamEntry> team)
{
    if (!team)
        return;
    // Copied once, unlike the full name, which the lambdas below read when they run. If team "t1"
    // is renamed from "Support" to "Sales", a later login names the queue "Sales", while an avatar
    // still goes to "t1".
    const QString name = team->name();
    data::TeamEntry* entry = team.data();
    // The raw pointer is enough in these lambdas: the entry is the sender, so the connections end
    // with it. A captured shared pointer would keep the team alive through its own connections.
    connect(entry, &data::TeamEntry::doLogin, this, [this, entry] { loginAgent(entry->fullName()); });
    connect(entry, &data::TeamEntry::doLogout, this, [this, entry] { logoutAgent(entry->fullName()); });
    connect(entry, &data::TeamEntry::loginUser, this,
        [this, entry](const QString& username) { loginUser(entry->fullName(), username); });
    connect(entry, &data::TeamEntry::logoutUser, this,
        [this, entry](const QString& username) { logoutUser(entry->fullName(), username); });
    connect(entry, &data::TeamEntry::doPause, this,
        [this, entry](const QString& reason) { pauseAgent(entry->fullName(), reason); });
    connect(entry, &data::TeamEntry::doUnpause, this, [this, entry] { unpauseAgent(entry->fullName()); });
    // Connected ahead of updateTeam() below, so that waiting calls added from an already cached
    // queue state get their pickup handler too.
    connect(entry->waitingCalls(), &data::queue::TeamWaitingCalls::newWaitingCall, this,
        &TeamService::onNewWaitingCall);
    connect(entry, &data::Contact::fullNameChanged, this, [this, entry] { updateTeam(entry); });
    // States may have arrived before the team did, and their signals are gone by now; this call
    // fetches them from the hashes.
    updateTeam(entry);
    // The signal reaches every wired team, so each compares the name. Here the entry is the
    // receiver, which ends the connection when the team is destroyed although the service lives
    // on.
    connect(this, &TeamService::queueStateReceived, entry, [this, entry](const QString& queue) {
        if (queue == entry->fullName())
            updateQueueState(entry, m_queueStates.value(queue));
    });
    connect(entry, &data::RosterItem::doChangeAvatar, this,
        [this, name](const QByteArray& bytes) { sendAvatar(name, bytes); });
    connect(this, &TeamService::myQueueStateChanged, entry, [this, entry](const QString& queue) {
        if (queue == entry->fullName())
            entry->presencePtr()->setState(m_myStates.value(queue));
    });
}

void TeamService::updateTeam(data::TeamEntry* team)
{
    // Unlike the queue state below, the own state is set even when none is stored: value() then
    // yields a default state, so a renamed team does not keep the membership of its former name.
    team->presencePtr()->setState(m_myStates.value(team->fullName()));
    // A team known under a name without a stored queue state keeps the waiting calls it shows: a
    // rename must not wipe the calls that the queue's events brought.
    if (m_queueStates.contains(team->fullName()))
        updateQueueState(team, m_queueStates.value(team->fullName()));
}

// Applies a full state of the legacy protocol to a team. Members are added or updated here but not
// removed if the state lacks them; only the QueueMemberStatesEvent path removes members.
void TeamService::updateQueueState(data::TeamEntry* team, const qv::cmd::queue::QueueState& state)
{
    data::Account* own = account();
    const QString instance = own->environment()->loginDetailsInstanceName();
    for (const qv::cmd::queue::QueueMemberState& member : state.queueMemberStates().items) {
        // The state names agents without a domain, while the roster is searched by bare JID: agent
        // "anna" on instance "pbx" becomes "anna@pbx".
        const QString bareJid = QStringLiteral("%1@%2").arg(member.agent(), instance);
        QSharedPointer<data::RosterUser> user;
        // The own account is taken from the registry instead of the roster, so the member entry
        // shares the object that the rest of the client uses for the user.
        if (bareJid == own->bareJid())
            user = getRegistry()->accountShared();
        else
            user = own->roster()->findItemByBareJid(bareJid).dynamicCast<data::RosterUser>();
        // An agent that the roster does not know, or knows as something other than a user, is left
        // out.
        if (user)
            team->members()->updateMember({ user, member });
    }
    team->waitingCalls()->updateCalls(state.queueCallEntryList());
}

void TeamService::onMessage(const qv::proto::team::QueueCallEntryListEvent& event)
{
    const QString name = QString::fromStdString(event.name());
    // The event carries the resource name, so this uses findItem() and not findTeam(), which
    // compares full names. An item of that name that is no team also ends up as null.
    const auto team = account()->roster()->findItem(name).dynamicCast<data::TeamEntry>();
    if (!team) {
        qCWarning(lcTeamService) << "team" << name << "not found, can't update waiting call list";
        return;
    }
    team->waitingCalls()->updateCalls(event);
}

void TeamService::onMessage(const qv::proto::team::QueueMemberStatesEvent& event)
{
    data::Account* own = account();
    const auto team
        = own->roster()->findItem(QString::fromStdString(event.name())).dynamicCast<data::TeamEntry>();
    if (!team)
        return;
    // Runs parallel to the event's member states: one slot for each, in the same order. With three
    // members of whom the second is unknown, the list is first, null, third; leaving the null out
    // would pair the third user with the second state.
    QList<QSharedPointer<data::RosterUser>> users;
    users.reserve(event.member_states_size());
    for (const qv::proto::team::QueueMemberState& member : event.member_states()) {
        const QString name = QString::fromStdString(member.name());
        if (name == own->name()) {
            users.append(getRegistry()->accountShared());
            // The user's own entry in the event also drives the team's presence, which the login
            // and pause checks read later.
            team->presencePtr()->setState(member);
        } else {
            users.append(own->roster()->findItem(name).dynamicCast<data::RosterUser>());
        }
    }
    // All members at once: a large event re-sorts the member view once, not once a member.
    team->members()->updateMembers(users, event);
    // Comes after the update and takes the same event, so that members it no longer lists
    // disappear.
    team->members()->removeDeletedMembers(event);
}

// Asks the server to send the events of one queue, named by its resource name. The two flags
// choose member states and waiting calls independently.
void TeamService::subscribeQueueStates(const QString& name, bool subscribeAgents, bool subscribeCalls)
{
    qv::proto::message::ClientMessage message;
    qv::proto::team::SubscribeQueueRequest* request = message.mutable_subscribequeuerequest();
    request->set_name(name.toStdString());
    request->set_subscribe_agents(subscribeAgents);
    request->set_subscribe_calls(subscribeCalls);
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // The response carries nothing that is used here; the data itself comes through the event
    // listeners set in init(). Registered before sending, so the answer finds its listener.
    dispatcher->messageListener.addListener<qv::proto::team::SubscribeQueueResponse>(
        qv::proto::message::ServerMessage::kSubscribeQueueResponse,
        [](const qv::proto::team::SubscribeQueueResponse&) {});
    dispatcher->sendMessage(message);
}

QByteArray TeamService::normalizedAvatar(const QByteArray& bytes)
{
    QImage image;
    if (!image.loadFromData(bytes) || image.isNull())
        return {};
    // One edge over the limit is enough to scale, and the ratio is kept: 1024x768 becomes 512x384,
    // while 300x200 stays as it is. Small pictures are not enlarged.
    if (image.width() > MaxAvatarEdge || image.height() > MaxAvatarEdge)
        image = image.scaled(MaxAvatarEdge, MaxAvatarEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives the same empty result as an undecodable input, so callers have one
    // case to test.
    if (!image.save(&buffer, "PNG"))
        return {};
    return png;
}

void TeamService::sendAvatar(const QString& teamName, const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        qCWarning(lcTeamService) << "Tried to update team avatar with empty bytes";
        return;
    }
    // Outside input: only a picture that decodes goes out, re-encoded and capped in size.
    const QByteArray avatar = normalizedAvatar(bytes);
    if (avatar.isEmpty()) {
        qCWarning(lcTeamService) << "Team avatar is no image, not sent";
        return;
    }
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService);
    qv::proto::message::ClientMessage message;
    qv::proto::team::UpdateQueueRequest* request = message.mutable_updatequeuerequest();
    request->mutable_queue()->set_name(teamName.toStdString());
    // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would end.
    request->mutable_queue()->set_avatar(avatar.constData(), size_t(avatar.size()));
    // The mask names the avatar as the one field to change; the name set above only identifies the
    // queue.
    request->mutable_update_mask()->add_paths("avatar");
    dispatcher->messageListener.addListener<qv::proto::team::UpdateQueueResponse>(
        qv::proto::message::ServerMessage::kUpdateQueueResponse,
        [](const qv::proto::team::UpdateQueueResponse&) {});
    dispatcher->sendMessage(message);
}

// Agent requests

QSharedPointer<data::RosterItem> TeamService::findUser(const QString& username) const
{
    // The user's own name yields the account object itself, which mayChangeMembership() relies on
    // when it compares pointers.
    if (username == account()->name())
        return account()->sharedFromThis();
    return account()->roster()->findItem(username);
}

QSharedPointer<data::TeamEntry> TeamService::findTeam(const QString& queueDisplayName) const
{
    // A linear search by full name, since the agent requests carry the display name. If two teams
    // share a full name, the first in roster order is used.
    for (const QSharedPointer<data::RosterItem>& item : account()->roster()->items()) {
        const auto team = item.dynamicCast<data::TeamEntry>();
        if (team && team->fullName() == queueDisplayName)
            return team;
    }
    return {};
}

// Only a dynamic membership may be changed, whoever asks. The user must not be null; the callers
// test that first.
bool TeamService::mayChangeMembership(
    const QString& queueDisplayName, const QSharedPointer<data::RosterItem>& user) const
{
    const QSharedPointer<data::TeamEntry> team = findTeam(queueDisplayName);
    if (!team) {
        qCWarning(lcTeamService) << "Could not find team " << queueDisplayName;
        return false;
    }
    // The own membership is read from the team's presence, so it needs no entry in the member
    // list. Other users need one, and without it the request is refused.
    if (user.data() == account())
        return team->presencePtr()->dynamic();
    const QSharedPointer<data::queue::TeamMember> member = team->members()->getTeamMemberByName(user->name());
    if (!member) {
        qCWarning(lcTeamService) << "Could not find member" << user->fullName() << "of team"
                                 << queueDisplayName;
        return false;
    }
    return member->memberPresence()->dynamic();
}

void TeamService::loginUser(QString teamName, QString username)
{
    const QSharedPointer<data::RosterItem> user = findUser(username);
    // The order matters: mayChangeMembership() dereferences the user, so the null test has to come
    // first.
    if (!user || !mayChangeMembership(teamName, user)) {
        qCWarning(lcTeamService) << "Can't login agent" << username << "to team " << teamName;
        return;
    }
    auto* command = new qv::cmd::queue::AgentLogin;
    // The user was found by name, but the command identifies the agent by username().
    command->setAgent(user->username());
    command->setQueue(teamName);
    getRegistry()->get<ConnectionService>()->sendCommand(command, true);
}

void TeamService::logoutUser(QString teamName, QString username)
{
    const QSharedPointer<data::RosterItem> user = findUser(username);
    // The same conditions as for a login. Whether the agent is logged in at the moment is not
    // checked here.
    if (!user || !mayChangeMembership(teamName, user)) {
        qCWarning(lcTeamService) << "Can't logout agent" << username << "from team " << teamName;
        return;
    }
    auto* command = new qv::cmd::queue::AgentLogout;
    command->setAgent(user->username());
    command->setQueue(teamName);
    getRegistry()->get<ConnectionService>()->sendCommand(command, true);
}

void TeamService::loginAgent(QString teamName)
{
    // Goes through loginUser(), so the user's own login passes the same membership check as that
    // of a colleague.
    loginUser(teamName, account()->name());
}

void TeamService::logoutAgent(QString teamName)
{
    logoutUser(teamName, account()->name());
}

bool TeamService::isLoggedInDynamically(const QString& teamName) const
{
    const QSharedPointer<data::TeamEntry> team = findTeam(teamName);
    // Every agent state other than offline counts as logged in. An unknown team gives false, so
    // pausing is refused for it as well.
    return team && team->presencePtr()->dynamic()
        && team->presencePtr()->agentState() != data::TeamPresence::AgentOffline;
}

void TeamService::pauseAgent(QString teamName, QString pauseReason)
{
    // Pausing works for the user's own membership only, so it tests the own presence rather than
    // the member list.
    if (!isLoggedInDynamically(teamName)) {
        qCCritical(lcTeamService) << "it's not possible to pause when are not logged in to queue: "
                                  << teamName;
        return;
    }
    auto* command = new qv::cmd::queue::AgentPause;
    command->setAgent(account()->username());
    command->setQueue(teamName);
    command->setReason(pauseReason);
    getRegistry()->get<ConnectionService>()->sendCommand(command, true);
}

void TeamService::unpauseAgent(QString teamName)
{
    // Tests the login, not whether the agent is paused; an unpause without a pause is sent as
    // well.
    if (!isLoggedInDynamically(teamName)) {
        qCCritical(lcTeamService) << "it's not possible to unpause not logged in queue " << teamName;
        return;
    }
    auto* command = new qv::cmd::queue::AgentUnpause;
    command->setAgent(account()->username());
    command->setQueue(teamName);
    getRegistry()->get<ConnectionService>()->sendCommand(command, true);
}

// Waiting-call pickup

void TeamService::onNewWaitingCall(QSharedPointer<data::queue::TeamCallWaiting> waitingCall)
{
    if (!waitingCall)
        return;
    // Copied now, so that a pickup can go on waiting and retry without needing the waiting-call
    // object, which may be gone by then.
    const qint64 id = waitingCall->phonecall();
    const QString number = waitingCall->number();
    connect(waitingCall.data(), &data::queue::TeamCallWaiting::doPickup, this,
        [this, id, number] { pickupWaitingCall(id, number); });
}

// Has three outcomes. With an active redirection it gives up; with an available phone it transfers
// the waiting call to the user's own number; with another call ringing it hangs that up and runs
// again once the phone is available.
void TeamService::pickupWaitingCall(qint64 waitingPhonecallId, QString waitingNumber)
{
    data::Account* own = account();
    const QSharedPointer<data::PhoneState> phoneState = own->phoneState();
    if (phoneState && !phoneState->redirection().isEmpty()) {
        qCWarning(lcTeamService) << "Can't pickup call when redirection is active.";
        return;
    }
    // A missing phone state is treated like an available phone, so the transfer is tried.
    if (!phoneState || phoneState->type() == data::PhoneState::Available) {
        auto* dispatcher = new IQDispatcher(m_connectionService, this);
        dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
        // The PBX may report the transferred call before it confirms the transfer: the call is
        // watched for from the start, and a refused transfer ends the watch.
        QObject* watch = answerTransferredCall(waitingNumber);
        // The watch is the receiver, so once it has ended by answering or by timeout this
        // connection is gone too, and a late failure cannot reach a deleted object.
        connect(dispatcher, &IQDispatcher::requestFailed, watch, [watch] { watch->deleteLater(); });
        auto* transfer = new qv::cmd::base::Transfer;
        transfer->setPhonecall(waitingPhonecallId);
        transfer->setTarget(own->phoneNumber());
        dispatcher->sendCommand(transfer, true);
        return;
    }
    const PhonecallPtr active = own->calls()->activeCall(QString());
    // Only a call that is still ringing may be dropped for the pickup; an answered conversation is
    // left alone. The waiting call itself is excluded, since hanging it up would lose the call to
    // be picked up.
    if (!active || active->state() != Phonecall::Ringing || active->id() == waitingPhonecallId) {
        qCWarning(lcTeamService)
            << "Can't pickup call. Active call is not in Ringing state or it's same call which "
               "we want to pickup.";
        return;
    }
    // Stands for the wait as a whole: it is the context of both the connection and the timer, so
    // deleting it ends both, whichever fires first.
    auto* guard = new QObject(this);
    connect(
        own, &data::RosterUser::phoneStateChanged, guard, [this, guard, waitingPhonecallId, waitingNumber] {
            const QSharedPointer<data::PhoneState> state = account()->phoneState();
            if (state && state->type() == data::PhoneState::Available) {
                // Copied out of the captures before the connection holding this lambda is removed.
                const qint64 id = waitingPhonecallId;
                const QString number = waitingNumber;
                delete guard; // ends this wait and its connections
                // Now takes the transfer branch, unless a redirection has been set in the
                // meantime.
                pickupWaitingCall(id, number);
            }
        });
    // If the phone does not become available in time (5000 ms by default), the pickup is dropped.
    // Both this and the connection above are set before the hangup, so that a state change during
    // it is not missed.
    QTimer::singleShot(m_hangupWaitMs, Qt::CoarseTimer, guard, [guard] { delete guard; });
    qCDebug(lcTeamService) << "hangup call:" << active->id();
    emit active->doHangup();
}

QObject* TeamService::answerTransferredCall(const QString& waitingNumber)
{
    auto* guard = new QObject(this);
    data::Account* own = account();
    connect(own->calls(), &data::call::PhonecallList::newPhonecall, guard,
        [this, guard, waitingNumber](PhonecallPtr call) {
            // The number is the only link between the transferred call and the waiting one. The
            // strings must be equal; other calls leave the watch running.
            if (!call || call->participantNumber() != waitingNumber)
                return;
            data::DeviceList* devices = account()->devices();
            if (call->deviceName() == devices->selectedDeviceName()) {
                const PhonecallPtr accepted = call;
                // Ended before accepting, so that the watch answers one call at most. The shared
                // pointer copied above keeps the call alive for the signal.
                delete guard;
                emit accepted->doAccept();
                return;
            }
            // The call may first show up on another device. The watch then follows it and accepts
            // once it moves to the selected device, within the same time limit. The call is the
            // sender, so the raw pointer is valid whenever this lambda runs.
            Phonecall* raw = call.data();
            connect(raw, &Phonecall::preferredDeviceChanged, guard, [this, guard, raw] {
                if (raw->deviceName() == account()->devices()->selectedDeviceName()) {
                    Phonecall* accepted = raw;
                    delete guard;
                    emit accepted->doAccept();
                }
            });
        });
    // Without this limit (7000 ms by default), a much later call from the same number would be
    // answered unasked.
    QTimer::singleShot(m_answerWaitMs, Qt::CoarseTimer, guard, [guard] { delete guard; });
    return guard;
}

void TeamService::fetchPauseReasons(QObject* context, std::function<void(const QStringList& reasons)> reasons)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    qv::proto::message::ClientMessage message;
    // The request has no fields to fill; asking for the mutable member is what marks it as present
    // in the message.
    message.mutable_getqueuepausereasonsrequest();
    // The answer comes later, when the context may be destroyed. A null context counts as gone, so
    // the callback would not run.
    const QPointer<QObject> guard(context);
    dispatcher->messageListener.addListener<qv::proto::team::GetQueuePauseReasonsResponse>(
        qv::proto::message::ServerMessage::kGetQueuePauseReasonsResponse,
        [guard, reasons](const qv::proto::team::GetQueuePauseReasonsResponse& response) {
            if (!guard)
                return;
            if (response.pause_reasons().empty()) {
                qCWarning(lcTeamService) << "The server knows no pause reasons";
                return;
            }
            QStringList list;
            for (const qv::proto::team::QueuePauseReason& reason : response.pause_reasons())
                list.append(QString::fromStdString(reason.reason()));
            reasons(list);
        });
    dispatcher->sendMessage(message);
}

} // namespace service
