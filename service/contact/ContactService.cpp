/*
 * Keeps the stored and the shown roster in step with the server's contact list, and subscribes to
 * changes of the contacts that the client needs. After connecting, the full list is requested and
 * applied in small steps by ListApplication, while smaller events wait in m_deferredEvents until
 * it is done. m_folderMembership records which folders hold a contact, and the favourite and
 * hidden flags are derived from it. Details and presence arrive as change events, whose times
 * decide from when the next subscription asks for changes. Subscription changes are gathered by a
 * timer and sent as one list, once the connection is in fast forward.
 */
#include "service/contact/ContactService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/ClientState.h"
#include "data/roster/Guest.h"
#include "data/roster/NameUtils.h"
#include "data/roster/Role.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/contact/factory/ContactFactory.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreReader.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "util/LaterTurn.h"
#include "util/hash/CityHash.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMap>

#include <algorithm>
#include <limits>

namespace service {

Q_LOGGING_CATEGORY(lcContacts, "service.ContactService")

namespace {

using ServerMessage = qv::proto::message::ServerMessage;
using ClientMessage = qv::proto::message::ClientMessage;

QString entityName(const std::string& contactName)
{
    return data::NameUtils::contactNameToName(QString::fromStdString(contactName));
}

// Returns null when no role has the name. The search is linear, so comparing two role lists costs
// the product of their sizes.
QSharedPointer<data::Role> roleNamed(const QList<QSharedPointer<data::Role>>& roles, const QString& name)
{
    for (const QSharedPointer<data::Role>& role : roles) {
        if (role->name() == name)
            return role;
    }
    return {};
}

// Nanoseconds below a full millisecond are cut off: 2 s and 1999999 ns give 2001 ms.
qint64 milliseconds(const google::protobuf::Timestamp& time)
{
    return time.seconds() * 1000 + time.nanos() / 1000000;
}

// The kind of a name for the log: "users/user-5" -> "user".
QString nameKind(const QString& name)
{
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    // A name without a slash, or with nothing after it, has no part to take a kind from.
    if (slash < 0 || slash == name.size() - 1)
        return QStringLiteral("unknown");
    const QString rest = name.mid(slash + 1);
    // The search starts at the second character, so a leading dash does not yield an empty kind. A
    // last part without a further dash is returned whole.
    const qsizetype dash = rest.indexOf(QLatin1Char('-'), 1);
    return dash < 0 ? rest : rest.left(dash);
}

} // namespace

// A full contact list while it is written: its entries, how far they are written, and what its
// last step applies.
struct ContactService::ListApplication
{
    // The steps of a list, in this order; each is short (a long list's parts are contactsPerPart
    // entries or members, a role's members are compared or deleted a role a step).
    enum class Step {
        // Reads the names the store holds, once, before any entry is written.
        StoredNames,
        Entries,
        // Hides stored entries the list no longer names and brings the group members up to date,
        // in one transaction.
        Closing,
        StoredRoles,
        // Reached when the roles themselves are equal; a single difference in members sends the
        // list to DeleteRoles.
        CompareRoles,
        DeleteRoles,
        WriteRoles,
        RoleMembers,
        // The end of the way for unchanged roles. Roles that were written anew are taken over by
        // writeRoleMembersStep() instead.
        TakeStoredRoles,
        Finish,
    };
    Step step = Step::StoredNames;
    QStringList names;
    // Index of the first name in names that is not written yet.
    qsizetype next = 0;
    // The names the store held when the list came: an entry among them that did not change is
    // not written again.
    QSet<QString> stored;
    // The same names as a set, for the lookup of stored entries that are no longer listed.
    QSet<QString> listed;
    // The members of each group by the group's name, the own account among them.
    QHash<QString, QList<QString>> participants;
    QList<QSharedPointer<data::Role>> roles;
    // How many roles the account held when the list came; a different number in the store means
    // that the account has to take the stored ones.
    qsizetype oldRoleCount = 0;
    QList<QSharedPointer<data::Role>> storedRoles;
    // The role at work. It counts through storedRoles while comparing and deleting and through
    // roles while writing, so it is set back to 0 between those steps.
    qsizetype roleIndex = 0;
    // How many members of the role at work are written already; a role larger than one part
    // continues from here in the next step.
    qsizetype memberIndex = 0;
};

// The clock is a replaceable function returning milliseconds since the epoch. An interval of 0
// makes the list timer fire in the next turn of the event loop, which lets other events in between
// two parts.
ContactService::ContactService()
    : m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_listTimer.setSingleShot(true);
    m_listTimer.setInterval(0);
    connect(&m_listTimer, &QTimer::timeout, this, &ContactService::applyNextListPart);
}

// Defined here because ListApplication is complete only in this file, and destroying the pointer
// that owns it needs the full type.
ContactService::~ContactService() = default;

void ContactService::init()
{
    AbstractService::init();
    Registry* registry = getRegistry();
    m_connectionService = registry->get<ConnectionService>();
    m_rosterStore = registry->get<store::RosterStore>();
    m_roleStore = registry->get<store::RoleStore>();
    m_settingsStore = registry->get<SettingsStore>();

    // The first change starts the 100 ms and those that follow within it join the same request;
    // see armBatch().
    m_subscriptionTimer.setSingleShot(true);
    m_subscriptionTimer.setInterval(100);
    connect(&m_subscriptionTimer, &QTimer::timeout, this, &ContactService::subscribeContactChanges);

    m_connectionService->messageListener.addListener<qv::proto::contact::ContactsChangedEvent>(
        ServerMessage::kContactContactsChangedEvent, this);
    m_connectionService->messageListener.addListener<qv::proto::contact::ContactListEvent>(
        ServerMessage::kContactListEvent, this);

    m_contactFactory = std::make_unique<factory::ContactFactory>(registry->accountShared());

    data::Account* account = this->account();
    // Syncing asks for the list. Fast forward starts the subscription and fills in missing
    // details, which are refused in other states. The three ends of a connection forget what the
    // server had confirmed.
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        switch (account->connectionState().value()) {
        case data::Account::ConnectionSyncing:
            requestContactListOnceLoaded();
            break;
        case data::Account::ConnectionFastForward:
            onReconnected();
            requestMissingDetails();
            break;
        case data::Account::ConnectionDisconnected:
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionFailedRateLimit:
            onDisconnected();
            break;
        default:
            break;
        }
    });
    connect(account->roster(), &data::roster::RosterList::favoriteToggleRequested, this,
        [this](const QSharedPointer<data::RosterItem>& item) { toggleFavorite(item.data()); });
    connect(account->roster(), &data::roster::RosterList::refreshRosterList, this,
        &ContactService::refreshContactList);
}

// Stops the timers and drops a half-applied list before the roster is cleared, so no later step
// works on entries that are gone.
void ContactService::stop()
{
    m_subscriptionTimer.stop();
    dropListApplication();
    if (data::Account* account = this->account())
        account->roster()->clear();
    AbstractService::stop();
}

QString ContactService::favoritesFolder() const
{
    return QStringLiteral("%1/contactlist/favorites").arg(account()->name());
}

bool ContactService::isFastForward() const
{
    return account()->connectionState().value() == data::Account::ConnectionFastForward;
}

ServerMessageDispatcher* ContactService::newDispatcher(QObject* parent)
{
    return new ServerMessageDispatcher(m_connectionService, parent);
}

// ---- Requests

void ContactService::requestContactListOnceLoaded()
{
    // The list is compared with the stored roster: while that is still read in, the request waits
    // for its end (entries not read yet would be taken for new ones).
    data::roster::RosterList* roster = account()->roster();
    // m_rosterLoadedConnection is shared with initializeOnceRosterLoaded(). Cutting it first
    // leaves at most one step waiting for the roster, the latest one.
    disconnect(m_rosterLoadedConnection);
    if (!roster->isLoading()) {
        requestContactList();
        return;
    }
    m_rosterLoadedConnection
        = connect(roster, &data::roster::RosterList::loadingChanged, this, [this, roster] {
              if (roster->isLoading())
                  return;
              disconnect(m_rosterLoadedConnection);
              // The connection may have gone while the roster was read. The next sync then makes
              // its own request, and one sent now would have no use.
              if (account()->connectionState().value() == data::Account::ConnectionSyncing)
                  requestContactList();
          });
}

// Asks for the contact list and tells the server the newest contact change already seen. Without a
// stored time, 0 is sent. The answer goes to onMessage(GetContactListResponse).
void ContactService::requestContactList()
{
    // Without the own name yet the list is asked for all the same: its answer names the account.
    const QString own = account()->name();
    ClientMessage message;
    qv::proto::contact::GetContactListRequest* request = message.mutable_getcontactlistrequest();
    if (!own.isEmpty())
        request->set_name(QStringLiteral("%1/contactlist").arg(own).toStdString());
    const qint64 since = m_settingsStore->getValueAs<qint64>(keys::contactsLastChangedEvent, 0);
    // Milliseconds are split into whole seconds and the rest in nanoseconds: 1234567 ms becomes
    // 1234 s and 567000000 ns.
    request->mutable_latest_contact_update()->set_seconds(since / 1000);
    request->mutable_latest_contact_update()->set_nanos(int(since % 1000) * 1000000);
    ServerMessageDispatcher* dispatcher = newDispatcher(this);
    dispatcher->messageListener.addListener<qv::proto::contact::GetContactListResponse>(
        ServerMessage::kGetContactListResponse, this);
    dispatcher->sendMessage(message);
}

// The star changes only when the server's list event moves the contact in or out of the folder.
void ContactService::toggleFavorite(data::RosterItem* item)
{
    const std::string contact = data::NameUtils::nameToContactName(item->name()).toStdString();
    const std::string parent = favoritesFolder().toStdString();
    ClientMessage message;
    ServerMessageDispatcher* dispatcher = newDispatcher(this);
    if (item->isFavorite()) {
        message.mutable_removecontactrequest()->set_parent(parent);
        message.mutable_removecontactrequest()->set_contact(contact);
        // The answer needs no step of its own, since the list event brings the change; the empty
        // handler merely receives it.
        dispatcher->messageListener.addListener<qv::proto::contact::RemoveContactResponse>(
            ServerMessage::kRemoveContactResponse, [](const qv::proto::contact::RemoveContactResponse&) {});
    } else {
        message.mutable_addcontactrequest()->set_parent(parent);
        message.mutable_addcontactrequest()->set_contact(contact);
        dispatcher->messageListener.addListener<qv::proto::contact::AddContactResponse>(
            ServerMessage::kAddContactResponse, [](const qv::proto::contact::AddContactResponse&) {});
    }
    dispatcher->sendMessage(message);
}

void ContactService::sendUserContactUpdate(const QString& statusText, const QString& profile)
{
    ClientMessage message;
    qv::proto::contact::UpdateUserContactRequest* request = message.mutable_updateusercontactrequest();
    request->set_name(data::NameUtils::nameToContactName(account()->name()).toStdString());
    request->mutable_status_text()->set_value(statusText.toStdString());
    // A null string leaves the profile out of the request, which is how changeStatusText() keeps
    // it unchanged. A string that is empty but not null would be sent.
    if (!profile.isNull())
        request->mutable_profile()->set_value(profile.toStdString());
    ServerMessageDispatcher* dispatcher = newDispatcher(nullptr);
    dispatcher->messageListener.addListener<qv::proto::contact::UpdateUserContactResponse>(
        ServerMessage::kUpdateUserContactResponse,
        [](const qv::proto::contact::UpdateUserContactResponse&) {});
    dispatcher->sendMessage(message);
}

void ContactService::changeStatusText(QString status)
{
    qCDebug(lcContacts) << "Changing status text to" << status;
    sendUserContactUpdate(status, QString());
}

void ContactService::changeProfile(QString name)
{
    qCDebug(lcContacts) << "Changing profile to" << name;
    sendUserContactUpdate(QStringLiteral(""), name);
}

void ContactService::onReconnected()
{
    // No request is sent directly: the timer also gathers subscriptions that views add right after
    // the connection comes up.
    if (!m_subscriptionTimer.isActive())
        m_subscriptionTimer.start();
}

void ContactService::onDisconnected()
{
    clearSubscriptionState();
}

// Collects visible contacts without a full name, and the own account when its name or avatar is
// missing. Hidden entries are skipped because nobody sees them.
void ContactService::requestMissingDetails()
{
    QSet<QString> names;
    const QList<QSharedPointer<data::RosterItem>> items = account()->roster()->items();
    int missing = 0;
    for (const QSharedPointer<data::RosterItem>& item : items) {
        if (item->isHidden() || !item->fullName().isEmpty())
            continue;
        ++missing;
        names.insert(data::NameUtils::nameToContactName(item->name()));
    }
    if (missing > 0)
        qCInfo(lcContacts) << missing << "contacts miss a display name, requesting their details";
    if (account()->avatar().isEmpty() || account()->fullName().isEmpty())
        names.insert(data::NameUtils::nameToContactName(account()->name()));
    sendGetContactItemsRequest(names);
}

// Asks for the details of every visible contact and of the own account, whether or not they are
// known already.
void ContactService::refreshContactList()
{
    QSet<QString> names;
    const QList<QSharedPointer<data::RosterItem>> items = account()->roster()->items();
    for (const QSharedPointer<data::RosterItem>& item : items) {
        if (!item->isHidden())
            names.insert(data::NameUtils::nameToContactName(item->name()));
    }
    names.insert(data::NameUtils::nameToContactName(account()->name()));
    sendGetContactItemsRequest(names);
}

// Splits the names into parts of contactItemsPerRequest and queues them; in any state but fast
// forward the request is dropped. With parts of 50, for example, 120 names would make parts of 50,
// 50 and 20. An empty set queues nothing.
void ContactService::sendGetContactItemsRequest(QSet<QString> names)
{
    if (!isFastForward()) {
        qCDebug(lcContacts) << "client is not fast forward, will not request contact details";
        return;
    }
    // The details come as one change event per request: asked for in parts, one after the
    // answer to the other, each part is applied in an event-loop turn of its own.
    QStringList sorted(names.cbegin(), names.cend());
    // Sorting gives the same names the same parts in every call, where the order of a QSet may
    // differ.
    sorted.sort();
    // Asked before the parts are appended. A queue that is not empty has a request under way,
    // whose answer leads to the new parts; sending here as well would have two running at once.
    const bool idle = m_detailParts.isEmpty();
    for (qsizetype from = 0; from < sorted.size(); from += contactItemsPerRequest)
        m_detailParts.append(sorted.mid(from, contactItemsPerRequest));
    if (idle)
        sendNextDetailPart();
}

void ContactService::sendNextDetailPart()
{
    if (m_detailParts.isEmpty())
        return;
    // The connection changed while the part waited. The queue is emptied so that the next request
    // finds it idle and starts anew.
    if (!isFastForward()) {
        m_detailParts.clear();
        return;
    }
    // The part stays at the head of the queue until its answer comes; that marks the queue as busy
    // and lets the answer be matched with it.
    const QStringList part = m_detailParts.first();
    ClientMessage message;
    qv::proto::contact::GetContactItemsRequest* request = message.mutable_getcontactitemsrequest();
    for (const QString& name : part)
        request->add_contactitems()->set_contact(name.toStdString());
    // The answer carries nothing: the details come as change events.
    ServerMessageDispatcher* dispatcher = newDispatcher(this);
    dispatcher->messageListener.addListener<qv::proto::contact::GetContactItemsResponse>(
        ServerMessage::kGetContactItemsResponse,
        [this, part](const qv::proto::contact::GetContactItemsResponse&) {
            // An answer of a connection before: the parts were asked anew since.
            if (m_detailParts.isEmpty() || m_detailParts.first() != part)
                return;
            m_detailParts.removeFirst();
            // The part's details follow its answer: the next part is asked for in a later turn,
            // once they are written, and waits while the store copies a long log back (see
            // StoreReader::holdsWriters).
            util::inLaterTurn(this, [this] {
                if (store::StoreReader* reader = m_rosterStore->reader())
                    reader->whenWritersMayGo(this, [this] { sendNextDetailPart(); });
                else
                    sendNextDetailPart();
            });
        });
    dispatcher->sendMessage(message);
}

// ---- The contact list

void ContactService::onMessage(const qv::proto::contact::GetContactListResponse& response)
{
    const qv::proto::contact::ContactList& list = response.contactlist();
    // The own name is set before the list is read, because the members of groups and the
    // favourites folder are made from it.
    if (list.has_me())
        account()->setName(entityName(list.me().contact()));
    m_rosterStore->writeUser(account());
    // Set before the list is applied, since a short list is finished within the next call and
    // listApplied() has to find the mark.
    m_initializeAfterList = true;
    onContactListChanged(list);
}

void ContactService::initializeOnceRosterLoaded()
{
    // The roster reads what was stored in parts (a first sign-in's whole list): the contacts count
    // as initialised, and the sync goes on, once it holds every entry.
    data::roster::RosterList* roster = account()->roster();
    disconnect(m_rosterLoadedConnection);
    if (!roster->isLoading()) {
        finishInitialization();
        return;
    }
    m_rosterLoadedConnection
        = connect(roster, &data::roster::RosterList::loadingChanged, this, [this, roster] {
              if (roster->isLoading())
                  return;
              disconnect(m_rosterLoadedConnection);
              // A connection lost during loading must not count as initialised. Fast forward is
              // accepted as well as syncing, because the connection may have moved on meanwhile.
              const auto state = account()->connectionState().value();
              if (state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward)
                  finishInitialization();
          });
}

void ContactService::finishInitialization()
{
    // Set before the signal, so its listeners already find the environment initialised.
    account()->environment()->setIsInitialized(true);
    emit contactsInitialized();
}

// Rebuilds m_folderMembership from a full list and prepares its ListApplication, replacing one
// that is still under way. Ordinary folders and roles are recorded as memberships; groups give
// participants instead. If the replaced list was to finish the initialization, the mark stays set
// and the new list does it.
void ContactService::onContactListChanged(const qv::proto::contact::ContactList& list)
{
    // A new list holds what the list events before it changed; the contacts' changes still wait.
    m_listTimer.stop();
    m_deferredEvents.removeIf([](const DeferredEvent& deferred) { return deferred.listEvent; });
    m_folderMembership.clear();
    auto application = std::make_unique<ListApplication>();
    application->oldRoleCount = account()->roles().size();
    const QString own = account()->name();

    for (const qv::proto::contact::ContactFolder& folder : list.contactfolders()) {
        const QString folderName = QString::fromStdString(folder.name());
        const bool group = data::NameUtils::isGroupName(folderName);
        const bool isRole = data::NameUtils::isRoleName(folderName);
        const QString groupName = data::NameUtils::contactNameToName(folderName);
        // The own account is a member of each group named by the list, even where the items do not
        // mention it.
        if (group)
            application->participants[groupName].append(own);
        QSharedPointer<data::Role> role;
        if (isRole) {
            role.reset(new data::Role());
            role->setId(data::NameUtils::idFromName(folderName));
            role->setName(folderName);
            role->setDisplayName(QString::fromStdString(folder.displayname()));
            application->roles.append(role);
        }
        for (const qv::proto::contact::ContactItem& item : folder.contactitems()) {
            const QString entity = entityName(item.contact());
            if (group) {
                // Creates the entry without adding a folder and keeps those it has. A contact
                // known only from a group is thus listed and stored, but with no folder it ends up
                // hidden.
                m_folderMembership.insert(entity, m_folderMembership.value(entity));
                application->participants[groupName].append(entity);
            } else {
                m_folderMembership[entity].append(folderName);
            }
            if (role)
                role->addMember(entity);
        }
    }

    // The entries by their names (the members' and the groups' names are made above).
    QSet<QString>& listed = application->listed;
    listed = QSet<QString>(m_folderMembership.keyBegin(), m_folderMembership.keyEnd());
    for (auto it = application->participants.keyBegin(); it != application->participants.keyEnd(); ++it)
        listed.insert(*it);
    // Made from the set, so a contact in several folders is written once.
    application->names = QStringList(listed.cbegin(), listed.cend());
    m_listApplication = std::move(application);
    // A short list is applied at once; a longer one goes on in the next turns, the stored names
    // (one read instead of a statement per entry) among them.
    if (m_listApplication->names.size() > contactsPerPart) {
        m_listTimer.start();
        return;
    }
    // A step that returns true has ended the list and may have let a deferred event start another;
    // the loop stops there and leaves that one to its own call.
    while (m_listApplication && !applyListStep()) { }
}

// Runs steps until the list is done or the turn has used listTurnBudgetMs. Since the time is
// checked after a step, every call makes progress, however slow a step is.
void ContactService::applyNextListPart()
{
    // The timer or a waiting reader may call after the list was dropped or finished.
    if (!m_listApplication)
        return;
    // A store that closed meanwhile (a sign-out): the next sign-in asks for the list again.
    if (account()->storeState() != data::Account::StoreReady) {
        dropListApplication();
        return;
    }
    // Steps follow one another in the turn while it stays short; the next turn goes on.
    QElapsedTimer turn;
    turn.start();
    while (!applyListStep()) {
        store::StoreReader* reader = m_rosterStore->reader();
        const bool held = reader && reader->holdsWriters();
        if (held || turn.elapsed() >= listTurnBudgetMs) {
            // While the store copies a long log back, the next step waits (see
            // StoreReader::holdsWriters): a commit on this thread would copy it itself.
            if (held)
                reader->whenWritersMayGo(this, [this] { m_listTimer.start(); });
            else
                m_listTimer.start();
            return;
        }
    }
}

// Does one step and chooses the next. It returns false while work remains and true once the list
// has ended, well or not.
bool ContactService::applyListStep()
{
    using Step = ListApplication::Step;
    // The reference dies with the list: after failListStep() or listApplied() it must not be used
    // any more, so both are followed directly by a return.
    ListApplication& application = *m_listApplication;
    switch (application.step) {
    case Step::StoredNames: {
        std::optional<QSet<QString>> stored = m_rosterStore->selectStoredNames();
        // No value means that the read failed. Taking that for an empty store would make every
        // entry look new.
        if (!stored)
            return failListStep();
        application.stored = std::move(*stored);
        application.step = Step::Entries;
        return false;
    }
    case Step::Entries: {
        const QStringList part = application.names.mid(application.next, contactsPerPart);
        // Advanced by the real size of the part, so the last, shorter part ends exactly at the
        // size of the list. An empty list goes straight on to Closing.
        application.next += part.size();
        if (!processContacts(part, application.stored))
            return failListStep();
        if (application.next >= application.names.size())
            application.step = Step::Closing;
        return false;
    }
    case Step::Closing: {
        const bool closed = m_rosterStore->withTransaction([&] {
            return m_rosterStore->markAllNonExistingAsHidden(application.listed)
                && processParticipants(application.participants, true);
        });
        if (!closed)
            return failListStep();
        application.step = Step::StoredRoles;
        return false;
    }
    case Step::StoredRoles:
        application.storedRoles = m_roleStore->selectAllRoles();
        application.roleIndex = 0;
        // Comparing members is worth a read for each role only when names, ids and display names
        // agree; otherwise all roles are replaced anyway.
        application.step
            = sameRoles(application.storedRoles, application.roles) ? Step::CompareRoles : Step::DeleteRoles;
        return false;
    case Step::CompareRoles: {
        // The list's roles in the order of the stored ones (sameRoles found each of them).
        if (application.roleIndex >= application.storedRoles.size()) {
            application.step = Step::TakeStoredRoles;
            return false;
        }
        const QSharedPointer<data::Role>& stored = application.storedRoles.at(application.roleIndex++);
        const QList<QString> members = roleNamed(application.roles, stored->name())->members();
        if (m_roleStore->selectMemberNames(stored->name())
            != QSet<QString>(members.cbegin(), members.cend())) {
            // One role with other members is enough to replace them all. The index goes back to 0,
            // because DeleteRoles starts with the first stored role, not with the one that
            // differed.
            application.roleIndex = 0;
            application.step = Step::DeleteRoles;
        }
        return false;
    }
    case Step::DeleteRoles:
        // One role is deleted in a step, and the step repeats itself until the index has passed
        // the last one.
        if (application.roleIndex < application.storedRoles.size()) {
            if (!m_roleStore->deleteRole(application.storedRoles.at(application.roleIndex++)->name()))
                return failListStep();
            return false;
        }
        application.step = Step::WriteRoles;
        return false;
    case Step::WriteRoles:
        // The roles have to exist before their members are added by role id in the steps that
        // follow.
        if (!m_roleStore->writeRolesWithoutMembers(application.roles))
            return failListStep();
        application.roleIndex = 0;
        application.memberIndex = 0;
        application.step = Step::RoleMembers;
        return false;
    case Step::RoleMembers:
        return writeRoleMembersStep();
    case Step::TakeStoredRoles:
        // The account takes them, and the list counts as applied, in steps of their own: each has
        // the views follow at scale.
        if (application.oldRoleCount != application.storedRoles.size())
            account()->setRoles(application.storedRoles);
        application.step = Step::Finish;
        return false;
    case Step::Finish:
        listApplied(true);
        return true;
    }
    return true;
}

// Writes up to contactsPerPart members in one transaction, across role boundaries. With room for
// 50 and two roles of 30 and 40 members, the first step writes 30 and 20 and the second the
// remaining 20. A role without members uses no room and is passed over.
bool ContactService::writeRoleMembersStep()
{
    ListApplication& application = *m_listApplication;
    const bool stored = m_rosterStore->withTransaction([&] {
        qsizetype room = contactsPerPart;
        while (room > 0 && application.roleIndex < application.roles.size()) {
            const QSharedPointer<data::Role>& role = application.roles.at(application.roleIndex);
            const QList<QString> members = role->members();
            const QList<QString> part = members.mid(application.memberIndex, room);
            if (!m_roleStore->addRoleMembers(role->id(), part))
                return false;
            room -= part.size();
            application.memberIndex += part.size();
            // The index returns to 0 with the next role; otherwise that role would start in the
            // middle of its members.
            if (application.memberIndex >= members.size()) {
                ++application.roleIndex;
                application.memberIndex = 0;
            }
        }
        return true;
    });
    if (!stored) {
        // Without their members the roles go: the next list, finding other roles, writes them again.
        m_rosterStore->withTransaction([&] {
            for (const QSharedPointer<data::Role>& role : std::as_const(application.roles))
                m_roleStore->deleteRole(role->name());
            return true;
        });
        return failListStep();
    }
    if (application.roleIndex < application.roles.size())
        return false;
    // Read back from the store after the last member, so the account holds what was really
    // written.
    account()->setRoles(m_roleStore->selectAllRoles());
    application.step = ListApplication::Step::Finish;
    return false;
}

// Ends the list as failed. It returns true so that a step can return its result directly and the
// loops over the steps stop.
bool ContactService::failListStep()
{
    listApplied(false);
    return true;
}

// Ends a list in either way, then runs what waited for it. Deferred events and a due
// initialization follow after a failure too, so one failed write does not hold up the sync.
void ContactService::listApplied(bool stored)
{
    // Gone before anything is emitted or handled: while it exists, deferWhileListApplied() would
    // queue the events again.
    m_listApplication.reset();
    if (stored)
        emit contactsUpdated();
    else
        qCCritical(lcContacts) << "Something went wrong with initializing contacts";
    // The queue is emptied before the loop, because a handler may append to it while the taken
    // events are still being run.
    const QList<DeferredEvent> deferred = std::exchange(m_deferredEvents, {});
    for (const DeferredEvent& event : deferred) {
        // A change among them may have asked for a new list: the rest waits for that one.
        if (m_listApplication)
            m_deferredEvents.append(event);
        else
            event.handle();
    }
    // When a deferred event has started another list, the mark stays set and that list finishes
    // the initialization.
    if (m_initializeAfterList && !m_listApplication) {
        m_initializeAfterList = false;
        initializeOnceRosterLoaded();
    }
}

// Forgets the list and everything waiting for it, the initialization included. A reader still
// waiting to restart the timer does no harm, as applyNextListPart() finds no list.
void ContactService::dropListApplication()
{
    m_listTimer.stop();
    m_listApplication.reset();
    m_deferredEvents.clear();
    m_initializeAfterList = false;
}

// Runs the handler now, or after the list under way. listEvent marks changes that a newer full
// list already contains, so onContactListChanged() can discard them and keep the others.
void ContactService::deferWhileListApplied(bool listEvent, std::function<void()> handle)
{
    if (m_listApplication)
        m_deferredEvents.append({ listEvent, std::move(handle) });
    else
        handle();
}

// Compares names, ids and display names in any order, but not members. With equal counts and
// distinct names, finding each stored role among the given ones shows that the sets are equal.
bool ContactService::sameRoles(
    const QList<QSharedPointer<data::Role>>& stored, const QList<QSharedPointer<data::Role>>& given)
{
    if (stored.size() != given.size())
        return false;
    for (const QSharedPointer<data::Role>& role : stored) {
        const QSharedPointer<data::Role> same = roleNamed(given, role->name());
        if (!same || same->id() != role->id() || same->displayName() != role->displayName())
            return false;
    }
    return true;
}

// Derives the flags of one part of the list from m_folderMembership and writes the part. Items
// found in the roster are changed in place; for unknown names an empty contact is made for the
// store, and this method does not add it to the roster. The names in changed mark entries whose
// flags differ from before.
bool ContactService::processContacts(const QStringList& names, const QSet<QString>& stored)
{
    data::roster::RosterList* roster = account()->roster();
    const QString favorites = favoritesFolder();
    QList<QSharedPointer<data::Contact>> list;
    QSet<QString> changed;
    for (const QString& name : names) {
        const QString entity = data::NameUtils::contactNameToName(name);
        QSharedPointer<data::RosterItem> item = roster->findItem(entity);
        if (!item)
            item = m_contactFactory->createEmptyContact(entity).objectCast<data::RosterItem>();
        if (!item) {
            qCWarning(lcContacts) << "Can't process contact" << name;
            continue;
        }
        const QList<QString> folders = m_folderMembership.value(entity);
        const bool favorite = folders.contains(favorites);
        // Without a folder a contact is hidden. A group is exempt, because the list names it as a
        // folder itself and it need not be in another one.
        const bool hidden = folders.isEmpty() && !data::NameUtils::isGroupName(entity);
        if (favorite != item->isFavorite() || hidden != item->isHidden()) {
            item->setIsFavorite(favorite);
            item->setIsHidden(hidden);
            changed.insert(item->name());
        }
        list.append(item);
    }
    return m_rosterStore->writeListedContacts(list, changed, stored);
}

// Brings the members of the given groups into the store and the models. With replace the lists are
// complete and stand for all members; without it the names are additions and nobody is removed. A
// group missing from the roster is written to the store alone. It returns false at the first
// failed write.
bool ContactService::processParticipants(const QHash<QString, QList<QString>>& participants, bool replace)
{
    data::roster::RosterList* roster = account()->roster();
    const QString own = account()->name();
    // A full list names every group's members: what is stored is read once for all groups, and a
    // group whose members did not change is neither written nor touched in memory.
    QHash<QString, QList<QSharedPointer<data::GroupParticipant>>> stored;
    if (replace)
        stored = m_rosterStore->selectAllParticipants();
    for (auto it = participants.begin(); it != participants.end(); ++it) {
        const QString& group = it.key();
        const QSharedPointer<data::Group> groupItem = roster->findItem(group).objectCast<data::Group>();
        data::ParticipantListModel* model = groupItem ? groupItem->participants() : nullptr;
        QHash<QString, QSharedPointer<data::GroupParticipant>> storedByName;
        for (const QSharedPointer<data::GroupParticipant>& participant : stored.value(group))
            storedByName.insert(participant->participantName(), participant);

        QList<QSharedPointer<data::GroupParticipant>> list;
        QSet<QString> given;
        for (const QString& member : it.value()) {
            const QString participantName = data::NameUtils::createParticipantName(group, member);
            QSharedPointer<data::GroupParticipant> participant;
            if (replace) {
                // An object already shown is preferred to a stored one, so views keep the
                // participant they hold; a new one is made only when neither exists.
                if (model)
                    participant = model->findParticipantByParticipantName(participantName);
                if (!participant)
                    participant = storedByName.value(participantName);
            } else {
                participant = m_rosterStore->selectGroupParticipantByName(participantName);
            }
            if (!participant) {
                QSharedPointer<data::Contact> contact;
                // The own member refers to the account object itself, so changes of the account
                // show in the group as well.
                if (member == own)
                    contact = getRegistry()->accountShared();
                else if (const QSharedPointer<data::RosterItem> item = roster->findItem(member))
                    contact = item;
                else
                    contact = m_contactFactory->createEmptyContact(member);
                participant.reset(new data::GroupParticipant(contact, participantName, group, nullptr));
            }
            list.append(participant);
            // A set, because a member can be named twice, as the own account is when the folder
            // lists it too. The comparisons below then count it once.
            given.insert(participantName);
        }
        const QSet<QString> storedNames(storedByName.keyBegin(), storedByName.keyEnd());
        // Additions are written without a comparison; for a full list equal name sets skip the
        // write. If members A and B are stored and A and C are given, the sets differ despite
        // equal counts and the group is written.
        if ((!replace || storedNames != given) && !m_rosterStore->writeParticipants(group, list, replace)) {
            qCWarning(lcContacts) << "Can't process participants for a group" << group;
            return false;
        }
        if (!model)
            continue;
        if (replace) {
            // Always compared by name: equal counts do not mean equal members.
            bool same = model->count() == given.size();
            // With equal counts, finding every given name in the model proves the two sets equal,
            // and the loop stops at the first one missing.
            for (auto name = given.cbegin(); same && name != given.cend(); ++name)
                same = bool(model->findParticipantByParticipantName(*name));
            if (!same)
                model->initParticipants(list);
        } else {
            // Members already shown are skipped, so an event that repeats an addition does not
            // show anyone twice.
            for (const QSharedPointer<data::GroupParticipant>& participant : std::as_const(list)) {
                if (!model->findParticipantByParticipantName(participant->participantName()))
                    model->addParticipant(participant);
            }
        }
    }
    return true;
}

// Single changes wait for a list under way and take a copy of their part of the event, which is
// gone when this call returns. A full list is not deferred, because it replaces the one being
// applied.
void ContactService::onMessage(const qv::proto::contact::ContactListEvent& event)
{
    switch (event.event_case()) {
    case qv::proto::contact::ContactListEvent::kContactAdded:
        deferWhileListApplied(true, [this, added = event.contactadded()] { onContactAdded(added); });
        break;
    case qv::proto::contact::ContactListEvent::kContactRemoved:
        deferWhileListApplied(true, [this, removed = event.contactremoved()] { onContactRemoved(removed); });
        break;
    case qv::proto::contact::ContactListEvent::kFolderChanged:
        deferWhileListApplied(true, [this, folder = event.folderchanged()] { onFolderChanged(folder); });
        break;
    case qv::proto::contact::ContactListEvent::kListChanged:
        onContactListChanged(event.listchanged());
        break;
    default:
        break;
    }
}

// Adds a contact to a folder, a role or a group. A group does not count as a folder, so a contact
// that arrives through a group alone is stored and placed in the roster but hidden.
void ContactService::onContactAdded(const qv::proto::contact::ContactListEvent_ContactAdded& added)
{
    const QString folder = QString::fromStdString(added.folder());
    const QString entity = entityName(added.item().contact());
    const bool group = data::NameUtils::isGroupName(folder);
    data::roster::RosterList* roster = account()->roster();
    QSharedPointer<data::RosterItem> item = roster->findItem(entity);
    if (!item) {
        item = m_contactFactory->createEmptyContact(entity).objectCast<data::RosterItem>();
        if (!item)
            return;
        // Added before its flags are set and its participant is made, since processParticipants()
        // looks the member up in the roster.
        roster->addItem(item);
    }
    if (!group)
        m_folderMembership[entity].append(folder);
    // Read after the append, so both flags already take the new folder into account.
    const QList<QString> folders = m_folderMembership.value(entity);
    item->setIsFavorite(folders.contains(favoritesFolder()));
    item->setIsHidden(folders.isEmpty());
    m_rosterStore->writeContact(item);
    if (group)
        processParticipants({ { data::NameUtils::contactNameToName(folder), { entity } } }, false);
    if (data::NameUtils::isRoleName(folder))
        m_roleStore->addMember(folder, entity);
    emit contactsUpdated();
}

void ContactService::onContactRemoved(const qv::proto::contact::ContactListEvent_ContactRemoved& removed)
{
    const QString folder = QString::fromStdString(removed.folder());
    const QString contact = QString::fromStdString(removed.contact());
    const QString entity = data::NameUtils::contactNameToName(contact);
    const bool group = data::NameUtils::isGroupName(folder);
    const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(entity);
    if (!item) {
        qCWarning(lcContacts) << "Can't resolve rosterItem" << entity;
        return;
    }
    if (data::NameUtils::isGroupName(contact) && folder.endsWith(QLatin1String("/favorites"))) {
        item->setIsFavorite(false);
        return;
    }
    QList<QString>& folders = m_folderMembership[entity];
    // Groups are not recorded as memberships, so leaving one keeps the folders as they are.
    // removeAll() also takes out a folder that was recorded twice.
    if (!group)
        folders.removeAll(folder);
    item->setIsFavorite(folders.contains(favoritesFolder()));
    // A contact disappears from view only with its last folder; removed from the favourites but
    // still in another folder, it loses just the star.
    item->setIsHidden(folders.isEmpty());
    m_rosterStore->writeContact(item);
    if (group) {
        const QString groupName = data::NameUtils::contactNameToName(folder);
        const QString participantName = data::NameUtils::createParticipantName(groupName, contact);
        m_rosterStore->deleteParticipant(groupName, participantName);
        if (const auto groupItem = account()->roster()->findItem(groupName).objectCast<data::Group>())
            groupItem->participants()->removeParticipant(participantName);
        return;
    }
    if (data::NameUtils::isRoleName(folder))
        m_roleStore->removeMember(folder, entity);
    emit contactsUpdated();
}

// Compares a folder's new contents with its recorded members and applies the difference. With A
// and B before and B and C now, C is added and A removed, and B is not touched.
void ContactService::onFolderChanged(const qv::proto::contact::ContactFolder& folder)
{
    const QString folderName = QString::fromStdString(folder.name());
    QSet<QString> oldMembers;
    // Memberships are kept by contact, so the old members of one folder are found by going through
    // all contacts.
    for (auto it = m_folderMembership.cbegin(); it != m_folderMembership.cend(); ++it) {
        if (it.value().contains(folderName))
            oldMembers.insert(it.key());
    }
    QSet<QString> newMembers;
    for (const qv::proto::contact::ContactItem& item : folder.contactitems())
        newMembers.insert(entityName(item.contact()));
    const QSet<QString> added = newMembers - oldMembers;
    const QSet<QString> removed = oldMembers - newMembers;

    // The in-memory flags follow the stored ones once they are stored, so the roster shows the
    // right set without a restart.
    QHash<QString, bool> hiddenFlags;
    const bool stored = m_rosterStore->withTransaction([&] {
        for (const QString& name : added) {
            if (!m_rosterStore->markItemAsHidden(name, false)) {
                qCWarning(lcContacts) << "Can't unmark deleted flag for contact" << name;
                return false;
            }
            m_folderMembership[name].append(folderName);
            hiddenFlags.insert(name, false);
        }
        for (const QString& name : removed) {
            QList<QString>& folders = m_folderMembership[name];
            folders.removeAll(folderName);
            // A contact that is still in another folder stays visible, and its stored flag needs
            // no write.
            if (folders.isEmpty()) {
                if (!m_rosterStore->markItemAsHidden(name, true)) {
                    qCWarning(lcContacts) << "Can't mark as deleted contact" << name;
                    return false;
                }
                hiddenFlags.insert(name, true);
            }
        }
        return true;
    });
    if (stored) {
        for (auto it = hiddenFlags.cbegin(); it != hiddenFlags.cend(); ++it) {
            if (const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(it.key()))
                item->setIsHidden(it.value());
        }
    }
    emit contactsUpdated();
}

// ---- Contact changes

void ContactService::onMessage(const qv::proto::contact::ContactsChangedEvent& event)
{
    // Applied before the list's part that names them, the details would be written over by the
    // part's empty entries.
    deferWhileListApplied(false, [this, event] { applyContactChanges(event); });
}

// Applies changed contacts, carries the event's time to them and records the newest change seen.
// An event that names only subscribed contacts also proves that the other subscribed ones are
// unchanged up to its time. Their times advance too, which keeps the next subscription from asking
// far back.
void ContactService::applyContactChanges(const qv::proto::contact::ContactsChangedEvent& event)
{
    // An event without a time gives 0.
    const qint64 eventTime = event.has_event_time() ? milliseconds(event.event_time()) : 0;
    // Begins with all confirmed names and loses those that the event mentions; what is left are
    // the silent ones.
    QSet<QString> remaining(m_confirmedNames.cbegin(), m_confirmedNames.cend());
    bool allConfirmed = true;
    QList<QSharedPointer<data::Contact>> changed;
    for (const qv::proto::contact::Contact& contact : event.contacts()) {
        const QSharedPointer<data::Contact> updated = m_contactFactory->updateContact(contact);
        const QSharedPointer<data::RosterItem> item = updated.objectCast<data::RosterItem>();
        if (!item) {
            // An event about something unresolved or not subscribed may answer another request,
            // such as one for details. It then says nothing about the silent contacts.
            allConfirmed = false;
            continue;
        }
        const QString name = item->name();
        if (!m_confirmedNames.contains(name))
            allConfirmed = false;
        item->increaseEventTime(eventTime);
        // An unknown state leaves the group as it was, while a known one other than active or
        // waiting counts as idle.
        if (contact.item_case() == qv::proto::contact::Contact::kGroupContact
            && contact.groupcontact().state() != qv::proto::contact::STATE_UNKNOWN) {
            if (const QSharedPointer<data::Group> group = item.objectCast<data::Group>()) {
                const qv::proto::contact::GroupState state = contact.groupcontact().state();
                group->setGroupState(state == qv::proto::contact::STATE_ACTIVE ? data::Group::STATE_ACTIVE
                        : state == qv::proto::contact::STATE_WAITING           ? data::Group::STATE_WAITING
                                                                               : data::Group::STATE_IDLE);
            }
        }
        changed.append(item);
        remaining.remove(name);
    }

    // Contacts the subscription covers that the event does not name have not changed up to it.
    if (allConfirmed && m_clock() >= m_confirmedAt + 1000) {
        const QString own = account()->name();
        for (const QString& name : std::as_const(remaining)) {
            if (const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(name)) {
                item->increaseEventTime(eventTime);
                changed.append(item);
            }
        }
        // The account is handled apart because the loop looks names up in the roster only.
        if (remaining.contains(own)) {
            account()->increaseEventTime(eventTime);
            changed.append(account()->sharedFromThis());
        }
    }
    m_rosterStore->writeContacts(changed);

    if (event.contacts_size() > 0) {
        qint64 newest = 0;
        for (const qv::proto::contact::Contact& contact : event.contacts())
            newest = std::max(newest, milliseconds(contact.update_time()));
        // The stored time moves forward only. requestContactList() sends it to the server, and an
        // older event arriving late must not set it back.
        if (m_settingsStore->getValueAs<qint64>(keys::contactsLastChangedEvent, 0) < newest)
            m_settingsStore->setInt(keys::contactsLastChangedEvent, newest);
    }

    // The event gives names without details, so a plain state of available on the desktop is set.
    // Users and guests take it; names not found and other kinds of entries are passed over.
    for (const std::string& name : event.newly_online_contacts()) {
        const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(entityName(name));
        QSharedPointer<data::ClientState> state = data::ClientState::newShared();
        state->setType(data::ClientState::AvailableOnDesktop);
        if (const auto user = item.objectCast<data::RosterUser>())
            user->setClientState(state);
        else if (const auto guest = item.objectCast<data::Guest>())
            guest->setClientState(state);
    }
}

// ---- Subscriptions

void ContactService::armBatch()
{
    if (!m_subscriptionTimer.isActive())
        m_subscriptionTimer.start();
}

// An entry is a source together with a name. The same contact wanted by two sources is kept twice,
// so one of them can drop it without taking it from the other.
void ContactService::addSub(const SubEntry& entry)
{
    m_subscriptions.insert(entry);
    armBatch();
}

void ContactService::removeSub(const SubEntry& entry)
{
    m_subscriptions.remove(entry);
    armBatch();
}

void ContactService::removeAllSubsBySource(const Source& source)
{
    m_subscriptions.removeIf([source](const SubEntry& entry) { return entry.source == source; });
    armBatch();
}

void ContactService::addSubs(const QSet<SubEntry>& entries)
{
    m_subscriptions.unite(entries);
    armBatch();
}

// Exchanges all names of one source in a single batch and leaves the entries of other sources
// alone. An empty set removes the source.
void ContactService::replaceSubs(const Source& source, const QSet<QString>& names)
{
    m_subscriptions.removeIf([source](const SubEntry& entry) { return entry.source == source; });
    for (const QString& name : names)
        m_subscriptions.insert({ source, name });
    armBatch();
}

// Subscribes to the guests of a group, those stored now and those who join later. A participant
// whose last name part is guest-7 is subscribed as guests/guest-7; other participants are passed
// over.
void ContactService::addGuestSubs(QSharedPointer<data::Group> group)
{
    if (!group)
        return;
    const auto subscribeGuest = [this](const QSharedPointer<data::GroupParticipant>& participant) {
        const QString part = data::NameUtils::lastNamePart(participant->participantName());
        if (part.startsWith(QLatin1String("guest-")))
            addSub({ ActiveConversation, QStringLiteral("guests/%1").arg(part) });
    };
    for (const QSharedPointer<data::GroupParticipant>& participant :
        m_rosterStore->selectAllParticipantsForGroup(group->name()))
        subscribeGuest(participant);
    // The group is the context of the connection, so it ends when the group is destroyed.
    connect(
        group->participants(), &data::ParticipantListModel::participantAdded, group.data(), subscribeGuest);
}

// Chooses at most MaxSubscriptions distinct names, the own name always among them. Names are
// ordered by a hash mixed with the current minute: within one minute the same names give the same
// list in whatever order they come, and in another minute a list that is too long is cut at other
// names.
QStringList ContactService::cappedNames(const QStringList& wanted, const QString& ownName, qint64 unixSeconds)
{
    // Whole minutes: 119 s gives 1 and 120 s gives 2, so calls within one minute share the seed.
    const quint64 seed = quint64(unixSeconds / 60) * 0x9E3779B97F4A7C15ULL;
    const quint64 mix = seed ^ (seed >> 13);
    QList<std::pair<quint64, QString>> keyed;
    keyed.reserve(wanted.size());
    for (const QString& name : wanted)
        keyed.append({ mix ^ util::CityHash::hash64(name.toUtf8()), name });
    // Sorted by key and then by name, so repeated names stand side by side, which std::unique
    // needs to remove them.
    std::sort(keyed.begin(), keyed.end());
    keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());

    if (keyed.size() > MaxSubscriptions) {
        // A QMap keeps the kinds in alphabetical order, so the breakdown in the log reads the same
        // way each time.
        QMap<QString, int> kinds;
        for (const auto& entry : std::as_const(keyed))
            ++kinds[nameKind(entry.second)];
        QStringList breakdown;
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
            breakdown.append(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
        qCWarning(lcContacts).noquote()
            << "current subscription list is longer than 100 items (" << keyed.size() << " total, "
            << breakdown.join(QStringLiteral(", ")) << ")";
    }
    QStringList names;
    for (qsizetype i = 0; i < keyed.size() && i < MaxSubscriptions; ++i)
        names.append(keyed.at(i).second);
    if (!names.contains(ownName)) {
        // A full list gives up its last name to make room for the own one and keeps within the
        // limit.
        if (names.size() >= MaxSubscriptions)
            names = names.mid(0, MaxSubscriptions - 1);
        names.append(ownName);
    }
    return names;
}

// Sends the wanted names as one subscription when they differ from the last request. A list counts
// as requested at once but as confirmed only after a successful answer, and applyContactChanges()
// relies on the confirmed names alone. Outside fast forward nothing is sent; reaching that state
// starts the timer again.
void ContactService::subscribeContactChanges()
{
    if (!isFastForward())
        return;
    QStringList wanted;
    for (const SubEntry& entry : std::as_const(m_subscriptions))
        wanted.append(entry.name);
    const QString own = account()->name();
    const QStringList names = cappedNames(wanted, own, m_clock() / 1000);
    // The comparison includes the order, which is why cappedNames() has to put the names in a
    // repeatable one.
    if (names == m_requestedNames)
        return;
    m_requestedNames = names;
    // Until the answer comes nothing is confirmed, so events in between do not advance contacts
    // that are not mentioned.
    m_confirmedNames.clear();
    m_confirmedAt = 0;

    // deleteLater() leaves the old dispatcher alive for a moment. Its handlers compare themselves
    // with the pending one, so a late answer to the older list is not taken for this one.
    if (m_pendingSubscribeDispatcher)
        m_pendingSubscribeDispatcher->deleteLater();
    ServerMessageDispatcher* dispatcher = newDispatcher(this);
    m_pendingSubscribeDispatcher = dispatcher;

    ClientMessage message;
    qv::proto::contact::SubscribeContactChangedRequest* request
        = message.mutable_subscribecontactchangedrequest();
    // The oldest event time among the contacts and the account decides, so nobody's changes are
    // missed. Times of 5000, 1500 and 9000 ms give 1500, sent as 1 s and 500000000 ns. Names not
    // in the roster have no time to count.
    qint64 since = std::numeric_limits<qint64>::max();
    for (const QString& name : names) {
        if (const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(name))
            since = std::min(since, item->eventTime());
        request->add_contacts()->set_contact(data::NameUtils::nameToContactName(name).toStdString());
    }
    since = std::min(since, account()->eventTime());
    if (since >= 1) {
        request->mutable_send_changes_since()->set_seconds(since / 1000);
        request->mutable_send_changes_since()->set_nanos(int(since % 1000) * 1000000);
    } else {
        // Calling the accessor alone creates the field with zero values, so the request still
        // carries a start time, that of the epoch.
        request->mutable_send_changes_since();
    }

    // Forgetting the requested names lets the next batch send the same list again; otherwise it
    // would count as requested already.
    const auto reset = [this] {
        m_confirmedNames.clear();
        m_requestedNames.clear();
        m_confirmedAt = 0;
    };
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this, dispatcher, reset](const qv::proto::base::Failure& failure) {
            if (m_pendingSubscribeDispatcher != dispatcher)
                return;
            qCCritical(lcContacts) << "Changing subscription list failed:"
                                   << QString::fromStdString(failure.message());
            reset();
        });
    dispatcher->messageListener.addListener<qv::proto::contact::SubscribeContactChangedResponse>(
        ServerMessage::kSubscribeContactChangedResponse,
        [this, dispatcher, reset](const qv::proto::contact::SubscribeContactChangedResponse& response) {
            if (m_pendingSubscribeDispatcher != dispatcher)
                return;
            if (response.outcome() == qv::proto::contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS) {
                qCDebug(lcContacts) << "Outcome:" << int(response.outcome());
                m_confirmedNames = m_requestedNames;
                m_confirmedAt = m_clock();
                return;
            }
            qCWarning(lcContacts) << "Outcome:" << int(response.outcome())
                                  << ", Text:" << QString::fromStdString(response.text());
            reset();
        });
    dispatcher->sendMessage(message);
}

// The server knows nothing of the old subscription on a new connection. Clearing the requested
// names makes the next batch send the list even if it is the same, while m_subscriptions keeps
// what the views want.
void ContactService::clearSubscriptionState()
{
    qCDebug(lcContacts) << "Clearing contact subscription state";
    m_requestedNames.clear();
    m_confirmedNames.clear();
    m_confirmedAt = 0;
    // Parts not yet asked for are asked again by the next connection's refresh.
    m_detailParts.clear();
    if (m_pendingSubscribeDispatcher)
        m_pendingSubscribeDispatcher->deleteLater();
    m_pendingSubscribeDispatcher.clear();
}

} // namespace service
