#pragma once

#include "contact.pb.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace data {
class Group;
class Role;
class RosterItem;
} // namespace data

namespace service {

class ConnectionService;
class ServerMessageDispatcher;
class SettingsStore;
namespace store {
class RoleStore;
class RosterStore;
} // namespace store
namespace factory {
class ContactFactory;
}

// Keeps the account's roster in step with the PBX's contact list: fetches the whole list while the
// connection synchronises, applies the list events and contact changes the server pushes, turns a
// click on a star into a favourites request, sends the user's own status text and profile, and
// keeps the server's subscription to contact changes to what the views show (at most 100 names, the
// own contact always among them, one request per 100 ms batch).
class ContactService : public AbstractService
{
    Q_OBJECT

public:
    // Who wants a contact watched; the numbers are fixed.
    enum Source {
        RosterFilter = 0,
        RosterViewPort = 1,
        TeamViewPort = 2,
        ActiveConversation = 3,
        CallbackWatch = 4,
        SearchViewPort = 5,
        JournalDetails = 6,
        JournalViewPort = 7,
        GroupParticipantsViewPort = 8,
    };
    Q_ENUM(Source)

    struct SubEntry
    {
        Source source;
        QString name;
        bool operator==(const SubEntry& other) const { return source == other.source && name == other.name; }
    };

    static constexpr int MaxSubscriptions = 100;
    // The most contacts whose details one request asks for. Their change event is stored and
    // applied in one turn of the event loop, which a hundred entries keep short.
    static constexpr int contactItemsPerRequest = 100;
    // The most entries of a full contact list written in one step. A longer list (a first
    // sign-in's thousands of contacts) is applied in steps over several turns of the event loop:
    // the stored names, its parts, what the list no longer holds and the groups' members, then the
    // roles and their members; the contact events that come meanwhile wait for its end.
    static constexpr int contactsPerPart = 100;
    // A turn takes another step while it has run shorter than this.
    static constexpr int listTurnBudgetMs = 8;

    ContactService();
    ~ContactService() override;

    void init() override;
    // Empties the roster: groups hold the account as a participant, and the account holds the
    // roster, so the roster must let go before the account can.
    void stop() override;

    QString favoritesFolder() const;

    // Subscriptions; every change arms the 100 ms batch.
    void addSub(const SubEntry& entry);
    void removeSub(const SubEntry& entry);
    void removeAllSubsBySource(const Source& source);
    void addSubs(const QSet<SubEntry>& entries);
    void replaceSubs(const Source& source, const QSet<QString>& names);
    void addGuestSubs(QSharedPointer<data::Group> group);
    void subscribeContactChanges();
    // The names a request would carry for these wanted names: ordered by a key that changes every
    // minute, at most 100, the own name always among them.
    static QStringList cappedNames(const QStringList& wanted, const QString& ownName, qint64 unixSeconds);

    QSet<SubEntry> subscriptions() const { return m_subscriptions; }
    QStringList requestedNames() const { return m_requestedNames; }
    QStringList confirmedNames() const { return m_confirmedNames; }

    void onMessage(const qv::proto::contact::GetContactListResponse& response);
    void onMessage(const qv::proto::contact::ContactListEvent& event);
    void onMessage(const qv::proto::contact::ContactsChangedEvent& event);

    // For tests: the clock of the subscription keys and of the confirmation, in milliseconds.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

signals:
    void contactsInitialized();
    void contactsUpdated();

public slots:
    void changeStatusText(QString status);
    void changeProfile(QString name);
    void clearSubscriptionState();
    void refreshContactList();

private slots:
    void requestContactList();
    // At the start of a sync: at once, or once the roster is read in.
    void requestContactListOnceLoaded();
    void finishInitialization();
    // Once the roster is read in: the contacts count as initialised, and the sync goes on.
    void initializeOnceRosterLoaded();
    void applyNextListPart();
    void onReconnected();
    void onDisconnected();
    void sendGetContactItemsRequest(QSet<QString> names);
    void sendNextDetailPart();

private:
    void onContactListChanged(const qv::proto::contact::ContactList& list);
    void onContactAdded(const qv::proto::contact::ContactListEvent_ContactAdded& added);
    void onContactRemoved(const qv::proto::contact::ContactListEvent_ContactRemoved& removed);
    void onFolderChanged(const qv::proto::contact::ContactFolder& folder);
    void applyContactChanges(const qv::proto::contact::ContactsChangedEvent& event);
    // One step of the list under way. True at its end.
    bool applyListStep();
    bool writeRoleMembersStep();
    // Ends the list under way as not stored; true.
    bool failListStep();
    void listApplied(bool stored);
    // The list under way and what waits for it go (a sign-out, the service's stop).
    void dropListApplication();
    // While a list is applied, the contact events wait for its end, in the order they came; a
    // list that comes meanwhile drops the list events (listEvent) before it.
    void deferWhileListApplied(bool listEvent, std::function<void()> handle);
    bool processContacts(const QStringList& names, const QSet<QString>& stored);
    bool processParticipants(const QHash<QString, QList<QString>>& participants, bool replace);
    // Whether the stored roles are the given ones, their members aside.
    bool sameRoles(
        const QList<QSharedPointer<data::Role>>& stored, const QList<QSharedPointer<data::Role>>& given);
    void toggleFavorite(data::RosterItem* item);
    void requestMissingDetails();
    void armBatch();
    bool isFastForward() const;
    void sendUserContactUpdate(const QString& statusText, const QString& profile);
    ServerMessageDispatcher* newDispatcher(QObject* parent);

    struct ListApplication;
    struct DeferredEvent
    {
        bool listEvent = false;
        std::function<void()> handle;
    };

    std::unique_ptr<factory::ContactFactory> m_contactFactory;
    std::unique_ptr<ListApplication> m_listApplication;
    QList<DeferredEvent> m_deferredEvents;
    // The answer to the list request: the contacts count as initialised once it is applied.
    bool m_initializeAfterList = false;
    QTimer m_listTimer;
    QHash<QString, QList<QString>> m_folderMembership;
    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<store::RosterStore> m_rosterStore;
    QSharedPointer<store::RoleStore> m_roleStore;
    QSharedPointer<SettingsStore> m_settingsStore;
    QSet<SubEntry> m_subscriptions;
    QStringList m_requestedNames;
    QStringList m_confirmedNames;
    // The contacts' details still to ask for, in parts of at most contactItemsPerRequest names.
    QList<QStringList> m_detailParts;
    qint64 m_confirmedAt = 0;
    QTimer m_subscriptionTimer;
    QMetaObject::Connection m_rosterLoadedConnection;
    QPointer<ServerMessageDispatcher> m_pendingSubscribeDispatcher;
    std::function<qint64()> m_clock;
};

inline size_t qHash(const ContactService::SubEntry& entry, size_t seed = 0)
{
    return qHashMulti(seed, int(entry.source), entry.name);
}

} // namespace service
