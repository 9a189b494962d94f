/*
 * Turns group actions into protobuf requests and applies the participant events that the server
 * sends. init() fetches the services and must run first; it connects the conversation's create
 * signal and the roster's groupAdded, through which an added group gets its own action signals
 * connected. New participants, from group creation or a later addition, share one queue that a
 * timer empties. Apart from leaving a hidden group, the requests change no local data: mute times
 * and participant lists follow in the two event handlers.
 */
#include "service/group/GroupService.h"

#include "chat.pb.h"
#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/session/EventService.h"
#include "service/session/IdentityService.h"
#include "service/store/RosterStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/ui/Callback.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGroupService, "service.GroupService")

namespace service {

namespace {

using data::NameUtils;
using qv::proto::event::Event;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

constexpr int kSuccessToastMs = 3000;
constexpr int kWarningToastMs = 5000;

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

// A value that is neither public nor private becomes UNKNOWN, and the request still goes out with
// it.
qv::proto::chat::Group::Type protoType(int type)
{
    switch (type) {
    case data::Group::Public:
        return qv::proto::chat::Group::PUBLIC;
    case data::Group::Private:
        return qv::proto::chat::Group::PRIVATE;
    default:
        return qv::proto::chat::Group::UNKNOWN;
    }
}

} // namespace

GroupService::GroupService()
{
    // Single shot: processParticipantQueue() starts the timer again after each entry it takes, so
    // the ticks end by themselves once the queue is found empty.
    m_queueTimer.setSingleShot(true);
    m_queueTimer.setInterval(kQueueTickMs);
    connect(&m_queueTimer, &QTimer::timeout, this, &GroupService::processParticipantQueue);
}

GroupService::~GroupService() = default;

void GroupService::init()
{
    AbstractService::init();
    // The connection service and the roster store are taken as present. The other two are
    // optional: without the toast service, messages to the user are dropped; without the event
    // service, the server's participant updates and deletions are not applied here.
    Registry* registry = getRegistry();
    m_connectionService = registry->get<ConnectionService>();
    m_rosterStore = registry->get<store::RosterStore>();
    if (registry->has<ToastService>())
        m_toastService = registry->get<ToastService>();
    connect(account()->conversation(), &data::Conversation::doCreateGroup, this, &GroupService::createGroup);
    if (registry->has<EventService>()) {
        m_eventService = registry->get<EventService>();
        using Payload = EventService::GroupedPayload;
        m_eventService->subscribe(this, &GroupService::onParticipantUpdated, Payload::ParticipantUpdated);
        m_eventService->subscribe(this, &GroupService::onParticipantDeleted, Payload::ParticipantDeleted);
    }
    connect(account()->roster(), &data::roster::RosterList::groupAdded, this,
        [this](const QSharedPointer<data::RosterItem>& group) {
            onGroupAdded(group.objectCast<data::Group>());
        });
}

void GroupService::warn(const QString& text, const QString& tag)
{
    if (m_toastService)
        emit m_toastService->warning(lcGroupService(), text, tag, kWarningToastMs);
}

void GroupService::onGroupAdded(QSharedPointer<data::Group> group)
{
    if (!group)
        return;
    const QString name = group->name();
    // The lambdas capture the name and not the shared pointer: a connection of the group that held
    // the pointer would keep the group alive. The connections end when the group or this service
    // is destroyed.
    data::Group* raw = group.data();
    connect(raw, &data::Group::doAddParticipants, this,
        [this, name](const QVariantList& participants, util::ui::Callback* callback) {
            addParticipants(participants, name, callback);
        });
    connect(raw, &data::Group::doRemoveParticipant, this, &GroupService::removeParticipant);
    connect(raw, &data::Group::doLeaveGroup, this, [this, name] { leaveGroup(name); });
    connect(raw, &data::Group::doChangeTitle, this,
        [this, name](
            const QString& title, util::ui::Callback* callback) { updateGroup(name, title, {}, callback); });
    connect(raw, &data::RosterItem::doChangeAvatar, this,
        [this, name](const QByteArray& avatar) { updateGroup(name, {}, avatar, nullptr); });
    connect(raw, &data::Group::doMute, this,
        [this, name](data::Group::MuteEnum muteType) { mute(name, muteType); });
    connect(raw, &data::Group::doChangeType, this,
        [this, name](
            data::Group::GroupType type, util::ui::Callback* callback) { changeType(name, type, callback); });
}

// The request carries no name; the new group's name comes with the response. Queueing the users
// and watching the roster therefore wait for it, and the users are captured by value because this
// call has returned by then.
void GroupService::createGroup(const QString& title, int type, const QString& description, QByteArray avatar,
    const QVariantList& users, util::ui::Callback* callback)
{
    if (avatar.isEmpty())
        avatar = IdentityService::generateAvatarImage(title, -1);
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    ClientMessage request;
    auto* group = request.mutable_creategrouprequest()->mutable_group();
    group->set_title(title.toStdString());
    group->set_avatar(avatar.constData(), size_t(avatar.size()));
    group->set_type(protoType(type));
    group->set_description(description.toStdString());
    dispatcher->messageListener.addListener<qv::proto::chat::CreateGroupResponse>(
        ServerMessage::kCreateGroupResponse,
        [this, users](const qv::proto::chat::CreateGroupResponse& response) {
            const QString name = str(response.group().name());
            qCDebug(lcGroupService) << "Group created" << name;
            addParticipants(users, name, nullptr);
            // Opens the group's chat once the contact list has brought it.
            auto* once = new QObject(this);
            // The object is the connection's context, so deleting it ends the connection. Its
            // parent is this service, which deletes it at the latest with itself, should the group
            // not arrive.
            connect(account()->roster(), &data::roster::RosterList::groupAdded, once,
                [this, once, name](const QSharedPointer<data::RosterItem>& item) {
                    const QSharedPointer<data::Group> added = item.objectCast<data::Group>();
                    if (!added || added->name() != name)
                        return;
                    emit createdGroupArrived(name);
                    if (added->type() == data::Group::Public)
                        emit account()->conversation()->openGroupDetails(0);
                    // The object is the context of the running lambda, so its deletion is left to
                    // the event loop. The disconnect works at once, so another groupAdded before
                    // the deletion does not announce the group twice.
                    once->deleteLater();
                    disconnect(account()->roster(), nullptr, once, nullptr);
                });
        });
    dispatcher->sendMessage(request);
}

void GroupService::updateGroup(
    const QString& group, const QString& title, const QByteArray& avatar, util::ui::Callback* callback)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    ClientMessage request;
    auto* update = request.mutable_updategrouprequest();
    update->mutable_group()->set_name(group.toStdString());
    // The mask names the fields to change, so path and value are set together. With an empty title
    // and a given avatar the mask holds only avatar. An empty argument thus means "leave alone",
    // and this method cannot clear a title.
    if (!title.isEmpty()) {
        update->mutable_update_mask()->add_paths("title");
        update->mutable_group()->set_title(title.toStdString());
    }
    if (!avatar.isEmpty()) {
        update->mutable_update_mask()->add_paths("avatar");
        update->mutable_group()->set_avatar(avatar.constData(), size_t(avatar.size()));
    }
    dispatcher->messageListener.addListener<qv::proto::chat::UpdateGroupResponse>(
        ServerMessage::kUpdateGroupResponse, [](const qv::proto::chat::UpdateGroupResponse&) {});
    dispatcher->sendMessage(request);
}

void GroupService::changeType(
    const QString& groupName, data::Group::GroupType type, util::ui::Callback* callback)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    ClientMessage request;
    auto* update = request.mutable_updategrouprequest();
    update->mutable_group()->set_name(groupName.toStdString());
    update->mutable_group()->set_type(protoType(type));
    update->mutable_update_mask()->add_paths("type");
    qCDebug(lcGroupService).nospace()
        << "Change group type to " << int(protoType(type)) << " for group " << groupName;
    dispatcher->messageListener.addListener<qv::proto::chat::UpdateGroupResponse>(
        ServerMessage::kUpdateGroupResponse, [](const qv::proto::chat::UpdateGroupResponse&) {});
    dispatcher->sendMessage(request);
}

// Entries are appended here and taken from the front, so participants go out in list order, after
// those still waiting. An empty list also starts the timer, so that its callback is answered too.
void GroupService::addParticipants(
    const QVariantList& newUsers, const QString& groupId, util::ui::Callback* callback)
{
    for (const QVariant& user : newUsers)
        m_queue.append({ NameUtils::nameToContactName(user.toString()), groupId });
    m_queueCallback = callback;
    // Starting a running timer would begin its interval anew and put off the pending tick.
    if (!m_queueTimer.isActive())
        m_queueTimer.start();
}

// Sends one entry per tick and needs one more tick to find the queue empty and report: three
// participants go out after about 50, 100 and 150 ms, and the callback hears after about 200 ms.
// Its success means that the requests were sent, not that the server has created the participants;
// failures arrive separately, as toasts from addParticipant().
void GroupService::processParticipantQueue()
{
    if (!m_queue.isEmpty()) {
        const auto [contact, group] = m_queue.takeFirst();
        addParticipant(contact, group, nullptr);
        m_queueTimer.start();
        return;
    }
    if (m_queueCallback) {
        emit m_queueCallback->done();
        emit m_queueCallback->success(QVariantMap());
    }
}

// A participant that the server does not create is reported to the user, also when it came from
// the queue, which has no callback of a view to tell.
void GroupService::addParticipant(
    const QString& participant, const QString& groupId, util::ui::Callback* callback)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    ClientMessage request;
    const QString parent = NameUtils::groupToParticipantName(groupId);
    request.mutable_createparticipantrequest()->set_parent(parent.toStdString());
    auto* created = request.mutable_createparticipantrequest()->mutable_participant();
    created->set_contact(participant.toStdString());
    created->set_muted(qv::proto::chat::Participant::NOT_MUTED);
    dispatcher->messageListener.addListener<qv::proto::chat::CreateParticipantResponse>(
        ServerMessage::kCreateParticipantResponse, [](const qv::proto::chat::CreateParticipantResponse&) {});
    if (!callback) {
        connect(
            dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](const QString& reason, int) {
                warn(tr("Can not add participant. %1").arg(reason), QStringLiteral("addParticipantFailed"));
            });
    }
    qCDebug(lcGroupService) << "add in group" << parent << participant;
    dispatcher->sendMessage(request);
}

void GroupService::removeParticipant(const QString& participantUri)
{
    const QSharedPointer<data::RosterItem> group
        = account()->roster()->findItem(NameUtils::participantToGroupName(participantUri));
    // Only logged: the request needs just the participant's name, so it goes out even if the
    // roster has no such group.
    if (!group || !group->isGroup())
        qCWarning(lcGroupService) << "Can't find group for external participant" << participantUri;
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    ClientMessage request;
    request.mutable_deleteparticipantrequest()->set_name(participantUri.toStdString());
    // Success only informs the user here. The participant leaves the store and the model in
    // onParticipantDeleted(), when the server's event arrives.
    dispatcher->messageListener.addListener<qv::proto::chat::DeleteParticipantResponse>(
        ServerMessage::kDeleteParticipantResponse, [this](const qv::proto::chat::DeleteParticipantResponse&) {
            if (m_toastService)
                emit m_toastService->success(lcGroupService(), tr("Participant removed"),
                    QStringLiteral("participantRemoved"), kSuccessToastMs);
        });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](const QString& reason, int) {
        warn(tr("Can not remove participant. %1").arg(reason), QStringLiteral("removeParticipantFailed"));
    });
    qCDebug(lcGroupService) << "removed from group" << participantUri;
    dispatcher->sendMessage(request);
}

// Joins the group's name with the contact form of the account's name. mute() and leaveGroup()
// address the user's own membership with it, and isOwnParticipant() recognises it in events.
QString GroupService::ownParticipantName(const QString& groupName) const
{
    return NameUtils::createParticipantName(groupName, NameUtils::nameToContactName(account()->name()));
}

bool GroupService::isOwnParticipant(const QString& participantName) const
{
    return NameUtils::contactNameToName(NameUtils::participantToContactName(participantName))
        == account()->name();
}

void GroupService::leaveGroup(const QString& groupId)
{
    // Takes effect now if the group is already hidden. For one hidden only later, the deletion
    // event of the user's own participant runs the same cleanup.
    cleanupParticipantsLocally(groupId);
    removeParticipant(ownParticipantName(groupId));
}

void GroupService::cleanupParticipantsLocally(const QString& groupId)
{
    const auto group = account()->roster()->findItem(groupId).objectCast<data::Group>();
    // A visible group keeps its participants; an unknown name or an item that is not a group is
    // ignored.
    if (!group || !group->isHidden())
        return;
    // A copy of the list, because the loop removes entries from the model it comes from.
    const QList<data::GroupParticipantPtr> participants = group->participants()->participants();
    for (const data::GroupParticipantPtr& participant : participants) {
        qCDebug(lcGroupService) << "delete participant locally" << participant->participantName();
        m_rosterStore->deleteParticipant(group->name(), participant->participantName());
        group->participants()->removeParticipant(participant->participantName());
    }
}

// The seconds are plain products: 8 x 3600 = 28800, 7 x 86400 = 604800, and 30 x 86400 = 2592000
// for a month. Forever is a finite time as well, 50 x 365 x 86400 = 1576800000, so a mute request
// has an end in every case. Any other value counts as an unmute.
std::pair<bool, qint64> GroupService::muteDuration(int muteType)
{
    switch (muteType) {
    case data::Group::MuteFor8h:
        return { true, 28800 };
    case data::Group::MuteFor1W:
        return { true, 604800 };
    case data::Group::MuteFor1M:
        return { true, 2592000 };
    case data::Group::MuteForever:
        return { true, 1576800000 };
    default:
        return { false, 0 };
    }
}

// The group's own mute state follows the server's participant event, not the request.
void GroupService::mute(const QString& groupName, data::Group::MuteEnum muteType)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    ClientMessage request;
    auto* update = request.mutable_updateparticipantrequest();
    update->mutable_participant()->set_name(ownParticipantName(groupName).toStdString());
    const auto [muted, seconds] = muteDuration(muteType);
    if (muted) {
        // The end is counted from the local clock and split into seconds and nanoseconds. With now
        // = 1700000000123 ms and 8 hours, seconds is 1700000000 + 28800 = 1700028800 and nanos is
        // 123 x 1000000 = 123000000. The remainder is at most 999, so nanos stays below one second
        // and fits an int.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        update->mutable_participant()->set_muted(qv::proto::chat::Participant::ALL);
        update->mutable_participant()->mutable_muted_until()->set_seconds(now / 1000 + seconds);
        update->mutable_participant()->mutable_muted_until()->set_nanos(int(now % 1000) * 1000000);
        update->mutable_update_mask()->add_paths("muted_until");
        update->mutable_update_mask()->add_paths("muted");
    } else {
        update->mutable_participant()->set_muted(qv::proto::chat::Participant::NOT_MUTED);
        update->mutable_update_mask()->add_paths("muted");
    }
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this](const QString& reason, int) {
        warn(tr("Can not mute group. %1").arg(reason), QStringLiteral("muteGroupFailed"));
    });
    dispatcher->messageListener.addListener<qv::proto::chat::UpdateParticipantResponse>(
        ServerMessage::kUpdateParticipantResponse, [](const qv::proto::chat::UpdateParticipantResponse&) {});
    dispatcher->sendMessage(request);
}

// The event's source is the participant's name, from which the group's name is derived. Updates of
// other members are skipped: the group's mute time follows the user's own participant alone.
void GroupService::onParticipantUpdated(const QList<Event>& events)
{
    for (const Event& event : events) {
        const QString participantName = str(event.source());
        if (!isOwnParticipant(participantName))
            continue;
        const auto group = account()
                               ->roster()
                               ->findItem(NameUtils::participantToGroupName(participantName))
                               .objectCast<data::Group>();
        // One event for a group that is no longer in the roster must not hold up the rest of the
        // list, hence the continue.
        if (!group) {
            qCDebug(lcGroupService) << "Ignoring participant update event for deleted group"
                                    << participantName;
            continue;
        }
        const qv::proto::chat::Participant& participant
            = event.payload().chat_participantupdated().participant();
        if (participant.muted() == qv::proto::chat::Participant::NOT_MUTED) {
            group->setMutedUntil(QDateTime());
        } else {
            // Reverses the split made in mute(): 1700028800 s and 123000000 ns give 1700028800123
            // ms. The null QDateTime above stands for "not muted".
            const qint64 msecs
                = participant.muted_until().seconds() * 1000 + participant.muted_until().nanos() / 1000000;
            group->setMutedUntil(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
        }
        // The group in memory is already changed; if the write fails, the stored state lags behind
        // it.
        if (!m_rosterStore->writeGroup(group, {}))
            qCWarning(lcGroupService) << "Can't write group to DB" << group->name();
    }
}

// Every deletion of the list is applied: one of the user's own does not end the list.
void GroupService::onParticipantDeleted(const QList<Event>& events)
{
    for (const Event& event : events) {
        const QString participantName = str(event.source());
        const QString groupName = str(event.target());
        if (isOwnParticipant(participantName)) {
            cleanupParticipantsLocally(groupName);
            continue;
        }
        // The stored entry is deleted even when the roster lacks the group; the model is updated
        // only if the group is found.
        m_rosterStore->deleteParticipant(groupName, participantName);
        if (const auto group = account()->roster()->findItem(groupName).objectCast<data::Group>())
            group->participants()->removeParticipant(participantName);
    }
}

} // namespace service
