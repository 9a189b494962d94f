#pragma once

#include "data/chat/Group.h"
#include "event.pb.h"
#include "service/store/registry/AbstractService.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <utility>

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;
class EventService;
class ToastService;
namespace store {
class RosterStore;
} // namespace store

// Carries out on the server what the user does to groups (create, rename, change avatar and type,
// add and remove participants, mute, leave) and applies the server's participant events about
// the user: the mute time of a group and the local participant lists. Groups themselves reach
// the client through the contact list.
class GroupService : public AbstractService
{
    Q_OBJECT

public:
    // Participant creations go out one per tick.
    static constexpr int kQueueTickMs = 50;

    GroupService();
    ~GroupService() override;

    void init() override;

    // The mute request's (muted, seconds from now) for a mute choice; 0 seconds for an unmute.
    static std::pair<bool, qint64> muteDuration(int muteType);

public Q_SLOTS:
    void onGroupAdded(QSharedPointer<data::Group> group);
    void createGroup(const QString& title, int type, const QString& description, QByteArray avatar,
        const QVariantList& users, util::ui::Callback* callback);
    void updateGroup(
        const QString& group, const QString& title, const QByteArray& avatar, util::ui::Callback* callback);
    void addParticipants(const QVariantList& newUsers, const QString& groupId, util::ui::Callback* callback);
    void addParticipant(const QString& participant, const QString& groupId, util::ui::Callback* callback);
    void removeParticipant(const QString& participantUri);
    void leaveGroup(const QString& groupId);
    void cleanupParticipantsLocally(const QString& groupId);
    void processParticipantQueue();
    void onParticipantUpdated(const QList<qv::proto::event::Event>& events);
    void onParticipantDeleted(const QList<qv::proto::event::Event>& events);

Q_SIGNALS:
    // A group this client created has reached the roster: its chat is to be opened.
    void createdGroupArrived(const QString& name);

private:
    void mute(const QString& groupName, data::Group::MuteEnum muteType);
    void changeType(const QString& groupName, data::Group::GroupType type, util::ui::Callback* callback);
    QString ownParticipantName(const QString& groupName) const;
    bool isOwnParticipant(const QString& participantName) const;
    void warn(const QString& text, const QString& tag);

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<EventService> m_eventService;
    QSharedPointer<store::RosterStore> m_rosterStore;
    QSharedPointer<ToastService> m_toastService;
    QList<std::pair<QString, QString>> m_queue; // (contact name, group name)
    QPointer<util::ui::Callback> m_queueCallback;
    QTimer m_queueTimer;
};

} // namespace service
