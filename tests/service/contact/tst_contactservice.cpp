/*
 * Drives ContactService through a ConnectionFixture and compares three places: the requests
 * recorded by the simulator's ContactArea, the roster in memory, and client.db as sqlite3 reads
 * it. One fixture, login and contact list serve the whole class, and the slots run in declaration
 * order, so later tests build on the roster, folders and subscriptions left by earlier ones. Tests
 * that count requests in the area call clearRecord() first, so that only their own action is
 * counted. Answers arrive through the event loop; QTRY_ macros wait for them, and roundTrip()
 * marks the point by which earlier pushes have been handled.
 */
#include "../connection/ConnectionFixture.h"
#include "areas/ContactArea.h"
#include "data/chat/Group.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/Doorbell.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/connection/StoredCredentials.h"
#include "support/Sqlite3.h"
#include "util/ui/Callback.h"

#include <QSignalSpy>
#include <QTest>

using data::Account;
using pbxsim::ContactArea;
using ClientMessage = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 90;

// Appends a folder with its members. The list owns the folder; the pointer is returned only so
// that a caller can set more fields, as the role folder does with its display name.
qv::proto::contact::ContactFolder* addFolder(
    qv::proto::contact::ContactList* list, const char* name, std::initializer_list<const char*> members)
{
    qv::proto::contact::ContactFolder* folder = list->add_contactfolders();
    folder->set_name(name);
    for (const char* member : members)
        folder->add_contactitems()->set_contact(member);
    return folder;
}

// The extension follows from the id: user(2, "Bob") is contacts/user-2 with extension 102.
qv::proto::contact::Contact user(int id, const char* name)
{
    qv::proto::contact::Contact contact;
    contact.set_name(QStringLiteral("contacts/user-%1").arg(id).toStdString());
    contact.mutable_display_name()->set_value(name);
    contact.mutable_usercontact()->mutable_extension()->set_value(QString::number(100 + id).toStdString());
    return contact;
}

} // namespace

// The contact list against the simulator: the full list lands in client.db, favourites change
// only through the pushed list event, subscriptions go out in batches of at most 100 names, and
// change events update the roster and the newest change time.
class TestContactService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;

    ContactArea* area() const { return f->sim->area<ContactArea>(); }
    // Fetched from the registry at each call, so the test class keeps no reference of its own to
    // the service when the fixture is dropped.
    QSharedPointer<service::ContactService> contacts() const
    {
        return f->registry.get<service::ContactService>();
    }
    QString db() const { return f->account()->environment()->clientDbPath(); }
    // Returns one string per row with the columns joined by a bar, such as users/user-2|1|0 for
    // name, favorite and hidden.
    QStringList sql(const QString& statement) const
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(db(), statement, &ok);
        // A failed query yields a marker row instead of an empty list, so it cannot pass for a
        // query that found nothing, and the text shows up in the failed comparison.
        return ok ? rows : QStringList { QStringLiteral("sqlite3 failed") };
    }

    // Allows up to 30 seconds, longer than the default of the QTRY_ macros, because a complete
    // connect and sync has to fit in. qWait() runs the event loop, without which the connection
    // would make no progress.
    bool waitOnline()
    {
        QElapsedTimer timer;
        timer.start();
        while (f->connectionState() != Account::ConnectionFastForward && timer.elapsed() < 30000)
            QTest::qWait(10);
        // The result is the state itself and not the elapsed time, so a state reached during the
        // last wait still counts.
        return f->connectionState() == Account::ConnectionFastForward;
    }

private Q_SLOTS:
    // The simulator gets its list, session and contacts before the client starts, since the first
    // sync reads them. The login is stored only after the store is ready and the machine has come
    // to rest.
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        qv::proto::contact::GetContactListResponse response;
        qv::proto::contact::ContactList* list = response.mutable_contactlist();
        list->mutable_me()->set_contact("contacts/user-1");
        // The folders cover different cases: user-2 is a favourite and in a role, user-3 only in a
        // role, user-4 only in a group, and user-6 and the doorbell only in a personal folder.
        addFolder(list, "users/user-1/contactlist/favorites", { "contacts/user-2" });
        addFolder(list, "roles/role-1", { "contacts/user-2", "contacts/user-3" })->set_displayname("default");
        addFolder(list, "groups/group-5", { "contacts/user-4" });
        addFolder(
            list, "users/user-1/contactlist/folders/folder-1", { "contacts/user-6", "contacts/doorbell-1" });
        f->sim->setContactList(response);
        qv::proto::api::CreateSessionResponse session;
        session.mutable_user_info()->mutable_identity()->set_userid(1);
        session.mutable_user_info()->mutable_identity()->set_display_name("Alice");
        f->sim->setSessionResponse(session);
        for (const auto& contact : { user(2, "Bob"), user(3, "Carol"), user(4, "Dan"), user(6, "Erin") })
            area()->setContact(contact);

        f->start();
        QTRY_COMPARE(f->account()->storeState(), Account::StoreReady);
        auto settings = f->registry.get<service::SettingsStore>();
        // Started with no login stored by this test yet, the machine settles in this state. It is
        // awaited so that the connecting signal below is given from a known state.
        QTRY_COMPARE(f->state(), QStringLiteral("FailurePermanent"));
        f->storeLegacyLogin(settings.data());
        f->secrets->load();
        QVERIFY(service::loadStoredCredentials(
            settings.data(), f->secrets, *f->account()->environment(), QDateTime::currentDateTimeUtc()));
        // The spy has to exist before connecting begins, or a signal sent during the sync would be
        // missed.
        QSignalSpy initialized(contacts().data(), &service::ContactService::contactsInitialized);
        emit f->machine->enterConnectingState();
        QVERIFY(waitOnline());
        QTRY_COMPARE(initialized.size(), 1);
    }

    void cleanupTestCase() { f.reset(); }

    // The stored roster, roles and group members are the simulator's list.
    void fullListInClientDb()
    {
        QCOMPARE(f->account()->name(), QStringLiteral("users/user-1"));
        // The columns are name, favorite and hidden. Only user-2 is in the favourites folder;
        // user-4 is stored but hidden, because being a member of a group does not by itself make a
        // contact visible.
        QCOMPARE(sql("SELECT name, favorite, hidden FROM roster WHERE name != 'users/user-1' ORDER BY name;"),
            QStringList({ "groups/group-5|0|0", "telephony/doorbell-1|0|0", "users/user-2|1|0",
                "users/user-3|0|0", "users/user-4|0|1", "users/user-6|0|0" }));
        QCOMPARE(sql("SELECT name FROM role;"), QStringList({ "roles/role-1" }));
        // The folder of group-5 lists only user-4, yet the own user is stored as a participant
        // too.
        QCOMPARE(sql("SELECT name FROM groupparticipant ORDER BY name;"),
            QStringList({ "groups/group-5/participants/user-1", "groups/group-5/participants/user-4" }));
    }

    // While the stored roster is still read in, a sync asks for the contact list only once that
    // read has ended: the list is compared with every stored entry.
    void listWaitsWhileTheRosterIsReadIn()
    {
        // Counts over everything the simulator has received since it started, so the test compares
        // with an earlier count instead of a fixed number.
        const auto listRequests = [this] {
            int count = 0;
            for (const auto& received : f->sim->received())
                count += received.message.has_getcontactlistrequest() ? 1 : 0;
            return count;
        };
        data::roster::RosterList* roster = f->account()->roster();
        const int before = listRequests();
        // Stands in for a read of the stored roster that is still running when the connection
        // comes back.
        roster->setLoading(true);
        f->sim->closeConnections(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        // The close takes effect through the event loop; leaving the online state shows that the
        // loss has been noticed before the new sync is looked for.
        QTRY_VERIFY(f->connectionState() != Account::ConnectionFastForward);
        QTRY_COMPARE(f->connectionState(), Account::ConnectionSyncing);
        // Once this has been answered, a list request sent earlier on the connection would have
        // been recorded, so the unchanged count means that none was sent.
        QVERIFY(f->roundTrip());
        QCOMPARE(listRequests(), before);
        QCOMPARE(f->connectionState(), Account::ConnectionSyncing);
        // The end of loading is what lets the sync go on: exactly one list request follows and the
        // client gets online.
        roster->setLoading(false);
        QVERIFY(waitOnline());
        QCOMPARE(listRequests(), before + 1);
    }

    // The star follows the server: the click only sends the request.
    void favouriteFollowsTheListEvent()
    {
        data::roster::RosterList* roster = f->account()->roster();
        QSharedPointer<data::RosterItem> carol = roster->findItem(QStringLiteral("users/user-3"));
        if (!carol) {
            // The views fill the roster from the store; do what they do.
            roster->init(f->registry.get<service::store::RosterStore>()->selectAllRosterItems());
            carol = roster->findItem(QStringLiteral("users/user-3"));
        }
        QVERIFY(carol);
        area()->clearRecord();
        QSignalSpy starred(carol.data(), &data::RosterItem::isFavoriteChanged);
        // Emits the item's own signal, as a click does. The check right after it shows that the
        // item does not change its own flag.
        emit carol->toggleFavorite();
        QVERIFY(!carol->isFavorite());
        QTRY_COMPARE(starred.size(), 1);
        QVERIFY(carol->isFavorite());
        const QList<ContactArea::Request> adds = area()->requests(ClientMessage::kAddContactRequest);
        QCOMPARE(adds.size(), 1);
        // The folder comes first, then the contact under its contacts/ name, although the roster
        // knows it as users/user-3.
        QCOMPARE(
            adds.first().names, QStringList({ "users/user-1/contactlist/favorites", "contacts/user-3" }));
        // The store is polled separately, since the change in memory does not prove that the row
        // has been written.
        QTRY_COMPARE(sql("SELECT favorite FROM roster WHERE name = 'users/user-3';"), QStringList({ "1" }));

        // The same signal now asks for removal, because the item is a favourite by this time.
        emit carol->toggleFavorite();
        QTRY_VERIFY(!carol->isFavorite());
        QCOMPARE(area()->requests(ClientMessage::kRemoveContactRequest).size(), 1);
        // Still in its role folder: visible.
        QCOMPARE(
            sql("SELECT favorite, hidden FROM roster WHERE name = 'users/user-3';"), QStringList({ "0|0" }));
    }

    // A folder change shows in memory at once, not only after a restart.
    void folderChangeUpdatesHiddenFlags()
    {
        data::roster::RosterList* roster = f->account()->roster();
        // Needs a filled roster, which the favourites test before this one has made sure of.
        const QSharedPointer<data::RosterItem> erin = roster->findItem(QStringLiteral("users/user-6"));
        QVERIFY(erin);
        QVERIFY(!erin->isHidden());
        QSignalSpy updated(contacts().data(), &service::ContactService::contactsUpdated);
        // The folder's members are replaced, leaving only the doorbell. No other folder holds
        // user-6, so it has to become hidden.
        area()->changeFolder(QStringLiteral("users/user-1/contactlist/folders/folder-1"),
            { QStringLiteral("contacts/doorbell-1") });
        QTRY_COMPARE(updated.size(), 1);
        // Neither the item nor the row is waited for: both must be up to date by the time
        // contactsUpdated is emitted.
        QVERIFY(erin->isHidden());
        QCOMPARE(sql("SELECT hidden FROM roster WHERE name = 'users/user-6';"), QStringList({ "1" }));
    }

    // Changes within one batch go out as one request; the own contact is always in it.
    void subscriptionsAreBatched()
    {
        area()->clearRecord();
        contacts()->addSub({ service::ContactService::RosterViewPort, QStringLiteral("users/user-2") });
        contacts()->addSub({ service::ContactService::RosterViewPort, QStringLiteral("users/user-3") });
        // user-2 is now wanted by two sources but may appear only once in the request, so three
        // calls lead to three names: user-2, user-3 and the own contact.
        contacts()->addSub({ service::ContactService::RosterFilter, QStringLiteral("users/user-2") });
        QTRY_COMPARE(area()->requests(ClientMessage::kSubscribeContactChangedRequest).size(), 1);
        // Leaves time for a second batch to go out; without the wait, a late extra request would
        // go unnoticed.
        QTest::qWait(250);
        const QList<ContactArea::Request> requests
            = area()->requests(ClientMessage::kSubscribeContactChangedRequest);
        QCOMPARE(requests.size(), 1);
        QStringList names = requests.first().names;
        names.sort();
        QCOMPARE(names, QStringList({ "contacts/user-1", "contacts/user-2", "contacts/user-3" }));
        // Names are confirmed once the server has answered, which is later than the moment the
        // request is recorded.
        QTRY_COMPARE(contacts()->confirmedNames().size(), 3);

        // The same set again sends nothing.
        contacts()->replaceSubs(service::ContactService::RosterViewPort,
            { QStringLiteral("users/user-2"), QStringLiteral("users/user-3") });
        QTest::qWait(250);
        QCOMPARE(area()->requests(ClientMessage::kSubscribeContactChangedRequest).size(), 1);
    }

    // Asks for 150 names, user-100 to user-249, on top of those still held by the other sources.
    // One request of exactly 100 names must go out, and the own contact must not be the one cut
    // off.
    void manyNamesAreCapped()
    {
        area()->clearRecord();
        QSet<QString> names;
        for (int i = 100; i < 250; ++i)
            names.insert(QStringLiteral("users/user-%1").arg(i));
        contacts()->replaceSubs(service::ContactService::SearchViewPort, names);
        QTRY_COMPARE(area()->requests(ClientMessage::kSubscribeContactChangedRequest).size(), 1);
        const QStringList sent
            = area()->requests(ClientMessage::kSubscribeContactChangedRequest).first().names;
        QCOMPARE(sent.size(), 100);
        QVERIFY(sent.contains(QStringLiteral("contacts/user-1")));
        // Dropping the source changes the wanted set again, hence the second request. It also
        // brings back user-2, which the next test needs.
        contacts()->removeAllSubsBySource(service::ContactService::SearchViewPort);
        QTRY_COMPARE(area()->requests(ClientMessage::kSubscribeContactChangedRequest).size(), 2);
    }

    // Pushed only to subscribers; applied in memory and store; the newest change time is kept.
    void changeEventsAndLastChange()
    {
        // The request that follows the removal above may still be under way. Until user-2 is
        // subscribed, the simulator would push its change to nobody.
        QTRY_VERIFY(area()
                        ->subscriptions(f->sim->connections().value(0))
                        .contains(QStringLiteral("contacts/user-2")));
        qv::proto::contact::Contact bob = user(2, "Bob Baker");
        bob.mutable_update_time()->set_seconds(1700000000);
        // The setting is kept in milliseconds: 1700000000 seconds and 500000000 nanoseconds give
        // 1700000000500.
        bob.mutable_update_time()->set_nanos(500000000);
        bob.mutable_usercontact()->set_client_state(qv::proto::contact::CLIENT_DESKTOP);
        // changeContact() returns how many subscribers the change was pushed to: 1 for user-2, and
        // 0 below for a contact that nobody subscribed to.
        QCOMPARE(area()->changeContact(bob), 1);
        qv::proto::contact::Contact stranger = user(77, "Not subscribed");
        QCOMPARE(area()->changeContact(stranger), 0);

        const QSharedPointer<data::RosterItem> item
            = f->account()->roster()->findItem(QStringLiteral("users/user-2"));
        QVERIFY(item);
        QTRY_COMPARE(item->fullName(), QStringLiteral("Bob Baker"));
        // No wait is needed here: the name and the presence come from one event, and the name has
        // already arrived.
        QCOMPARE(item->presence(), 0);
        QTRY_COMPARE(sql("SELECT display_name FROM roster WHERE name = 'users/user-2';"),
            QStringList({ "Bob Baker" }));
        QTRY_COMPARE(sql("SELECT value FROM settings WHERE key = 'contacts~lastChangedEvent';"),
            QStringList({ "1700000000500" }));

        // An older change leaves the setting alone.
        bob.mutable_update_time()->set_seconds(1600000000);
        // The nanoseconds are still set, so this change is at 1600000000500, below the stored
        // value, and must not replace it.
        area()->changeContact(bob);
        // The change was pushed before the answer to a later ping: it has been handled by then.
        QVERIFY(f->roundTrip());
        QCOMPARE(sql("SELECT value FROM settings WHERE key = 'contacts~lastChangedEvent';"),
            QStringList({ "1700000000500" }));
    }

    // A doorbell opens and changes its avatar under the name it had when the roster added it.
    void doorbellRequests()
    {
        const auto doorbell = f->account()
                                  ->roster()
                                  ->findItem(QStringLiteral("telephony/doorbell-1"))
                                  .dynamicCast<data::Doorbell>();
        QVERIFY(doorbell);
        area()->clearRecord();
        // An empty picture is not to be sent: of the two avatar changes in this test, only the one
        // with data is expected as a request.
        emit doorbell->doChangeAvatar(QByteArray());
        emit doorbell->doOpenDoor();
        util::ui::Callback callback;
        QSignalSpy succeeded(&callback, &util::ui::Callback::success);
        // Opening works with and without a callback. Both calls send a request, and success is
        // reported to the callback once.
        emit doorbell->doOpenDoor(&callback);
        // Renamed between the requests, to show that the one that follows still carries
        // telephony/doorbell-1.
        doorbell->setName(QStringLiteral("telephony/doorbell-9"));
        emit doorbell->doChangeAvatar(QByteArray("jpeg"));
        QTRY_COMPARE(area()->requests(ClientMessage::kUpdateDoorbellRequest).size(), 1);
        QCOMPARE(area()->requests(ClientMessage::kUpdateDoorbellRequest).first().names,
            QStringList({ "telephony/doorbell-1", "avatar" }));
        QTRY_COMPARE(succeeded.size(), 1);
        const QList<ContactArea::Request> opened = area()->requests(ClientMessage::kOpenDoorRequest);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).names, QStringList({ "telephony/doorbell-1" }));
        // Puts the name back, because the fixture is shared and the next test derives the expected
        // contact names from the roster's items.
        doorbell->setName(QStringLiteral("telephony/doorbell-1"));
    }

    // A long roster's details are asked for in parts, each after the answer to the one before, so
    // that no turn applies them all; every entry gets its details.
    void detailsAskedInParts()
    {
        const int count = 1200;
        QStringList members;
        for (int id = 1000; id < 1000 + count; ++id) {
            // user() takes a plain character pointer, so the numbered display name is set
            // afterwards.
            qv::proto::contact::Contact member = user(id, "");
            member.mutable_display_name()->set_value(QStringLiteral("Member %1").arg(id).toStdString());
            area()->setContact(member);
            members.append(QStringLiteral("contacts/user-%1").arg(id));
        }
        area()->changeFolder(QStringLiteral("users/user-1/contactlist/folders/folder-2"), members);
        f->sim->push(area()->listChangedEvent());
        // Each underscore matches exactly one character: the first pattern finds user-1000 to
        // user-1999, the second user-2000 to user-2199, 1200 rows in all. The contacts of the
        // earlier tests have shorter ids and do not match.
        QTRY_COMPARE(sql("SELECT count(*) FROM roster WHERE name LIKE 'users/user-1___' OR name LIKE "
                         "'users/user-2___';"),
            QStringList({ QString::number(count) }));
        // The views fill the roster from the store; do what they do.
        data::roster::RosterList* roster = f->account()->roster();
        roster->init(f->registry.get<service::store::RosterStore>()->selectAllRosterItems());
        QVERIFY(roster->findItem(QStringLiteral("users/user-2199")));
        // What has to be asked for: every visible entry under its contacts/ name, and the own
        // contact. Hidden entries are left out.
        QSet<QString> expected;
        for (const QSharedPointer<data::RosterItem>& item : roster->items()) {
            if (!item->isHidden())
                expected.insert(data::NameUtils::nameToContactName(item->name()));
        }
        expected.insert(QStringLiteral("contacts/user-1"));
        // Guarantees at least three parts, so that the test sees a middle part as well as a first
        // and a last one.
        QVERIFY(expected.size() > 2 * service::ContactService::contactItemsPerRequest);

        area()->clearRecord();
        contacts()->refreshContactList();
        // Division rounded up: with 1201 names and parts of 500, for example, (1201 + 499) / 500
        // gives 3.
        const int parts = int(expected.size() + service::ContactService::contactItemsPerRequest - 1)
            / service::ContactService::contactItemsPerRequest;
        QTRY_COMPARE(area()->requests(ClientMessage::kGetContactItemsRequest).size(), parts);
        QHash<QString, bool> asked;
        for (const ContactArea::Request& request : area()->requests(ClientMessage::kGetContactItemsRequest)) {
            QVERIFY(request.names.size() <= service::ContactService::contactItemsPerRequest);
            // exchange() returns the earlier value: false when the name is seen for the first
            // time, true when it was already in a part, which fails the test and prints the name.
            for (const QString& name : request.names)
                QVERIFY2(!std::exchange(asked[name], true), qPrintable(name));
        }
        // Together with the check for repeats this means that the parts cover the expected names
        // exactly once, with none left out and none added.
        QCOMPARE(QSet<QString>(asked.keyBegin(), asked.keyEnd()), expected);
        // The lowest and the highest id stand for the whole range; they are polled because the
        // answers are applied part by part.
        QTRY_COMPARE(
            roster->findItem(QStringLiteral("users/user-1000"))->fullName(), QStringLiteral("Member 1000"));
        QTRY_COMPARE(
            roster->findItem(QStringLiteral("users/user-2199"))->fullName(), QStringLiteral("Member 2199"));
        // Nothing more is asked once the last part is answered.
        QVERIFY(f->roundTrip());
        QCOMPARE(area()->requests(ClientMessage::kGetContactItemsRequest).size(), parts);
    }

    // After a loss the same set is subscribed again on the new session.
    void subscriptionsRenewedAfterLoss()
    {
        // There must be a confirmed set to lose, otherwise the wait for an empty one below would
        // prove nothing.
        QTRY_VERIFY(!contacts()->confirmedNames().isEmpty());
        area()->clearRecord();
        f->sim->closeConnections(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        // Confirmations belong to the session: they are cleared when it is lost, while the wanted
        // set stays and is sent again in one request once the client is back online.
        QTRY_VERIFY(contacts()->confirmedNames().isEmpty());
        QVERIFY(waitOnline());
        QTRY_COMPARE(area()->requests(ClientMessage::kSubscribeContactChangedRequest).size(), 1);
        QTRY_VERIFY(!contacts()->confirmedNames().isEmpty());
    }
};

QTEST_MAIN(TestContactService)
#include "tst_contactservice.moc"
