/*
 * Drives one controller, contact service and search provider over a single store fixture, checking
 * what they show through the proxy models and what they keep through the settings table. The rows
 * are written to the database up front, and the roster in memory stays empty until
 * loadsTheStoreWithPreferences takes the store state away from ready and back. Qt Test runs the
 * slots in the order they are declared, and the later ones depend on that load and on the sort by
 * name it ends with. A slot that changes a favourite, a role or a hidden flag therefore puts it
 * back before it ends.
 */
#include "data/account/Account.h"
#include "data/chat/Group.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/Doorbell.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/Role.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/contact/ContactService.h"
#include "service/provider/ContactsSearchProvider.h"
#include "service/provider/ContactsSearchResultList.h"
#include "service/provider/ContactsSearchResultListProxyModel.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "support/StoreFixture.h"
#include "ui/roster/RosterController.h"
#include "ui/roster/RosterProxyModel.h"
#include "ui/viewport/QvViewPortManager.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using data::roster::RosterList;
using ui::RosterController;
using ui::RosterProxyModel;

namespace {

// Reads the names in row order, so one comparison checks both which rows pass the filter and how
// they are sorted. An empty model gives an empty list.
QStringList shown(const QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(RosterList::FullNameRole).toString());
    return names;
}

// Fills the item in place and hands the same pointer back, so that a fresh entry can be built
// inside a list or an argument. Without a number the phone number is set to an empty string.
template<typename T>
QSharedPointer<T> entry(const QSharedPointer<T>& item, const QString& fullName, const QString& number = {})
{
    item->setFullName(fullName);
    item->setPhoneNumber(number);
    return item;
}

} // namespace

// The roster views' controller over a real client.db: the roster re-read from the store, the
// predicates and preferences kept in the settings, the further lists, lookups, selections, the
// filter's subscriptions, avatars; and the roster's search provider.
class TestRosterController : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // These two hold references to objects of the fixture's registry, so cleanupTestCase lets go
    // of them before the fixture.
    QSharedPointer<service::ContactService> m_contacts;
    QSharedPointer<service::provider::ContactsSearchProvider> m_search;
    // A plain pointer to the controller handed to the registry; nothing here deletes it, and it is
    // not to be used once the fixture is gone.
    RosterController* m_controller = nullptr;

    data::Account* account() const { return f->account(); }
    RosterList* roster() const { return account()->roster(); }
    // Asks the database itself instead of f->settings, so a comparison proves that the value was
    // written and not merely remembered.
    QString setting(const QString& key) const
    {
        return f->scalar(QStringLiteral("SELECT value FROM settings WHERE key = '%1';").arg(key)).toString();
    }
    // The account is already ready when this is called, so the state has to leave StoreReady for
    // there to be a change back to it. Callers compare the lists right after the call, without
    // waiting, and so rely on the roster being read again within it.
    void reopenStore()
    {
        account()->setStoreState(data::Account::StoreMigrating);
        account()->setStoreState(data::Account::StoreReady);
    }
    // Gathers the names subscribed under one source. As a set it ignores order and repeats, so its
    // size counts distinct names.
    QSet<QString> subscribed(service::ContactService::Source source) const
    {
        QSet<QString> names;
        for (const auto& sub : m_contacts->subscriptions()) {
            if (sub.source == source)
                names.insert(sub.name);
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<StoreFixture>();
        auto* rosterStore = new service::store::RosterStore;
        rosterStore->setPriority(20);
        f->registry.add(rosterStore);
        f->registry.add(new service::store::RoleStore);
        f->start();
        // Waits with the event loop running, since the store may become ready only after start()
        // has returned. The writes below need it ready.
        QTRY_COMPARE(account()->storeState(), data::Account::StoreReady);
        // The name under which lookupsAndSelections later finds the account itself; no roster
        // entry carries it.
        account()->setName(QStringLiteral("users/user-1"));

        // Stored: three users (one a favourite, one hidden), a team, a group, a doorbell and a
        // switch; Bob holds the role "roles/role-1".
        auto store = f->registry.get<service::store::RosterStore>();
        // Goes to the database only, not to the roster in memory. The lower case "anna" is there
        // to show that sorting by name ignores case.
        QVERIFY(store->writeContacts({
            entry(data::RosterUser::newShared("users/user-2"), "Bob", "12"),
            entry(data::RosterUser::newShared("users/user-3"), "anna", "13"),
            entry(data::RosterUser::newShared("users/user-4"), "Hidden", "14"),
            entry(data::TeamEntry::newShared("queues/queue-1"), "Sales team", "200"),
            entry(data::Group::newShared("groups/group-1", account()), "Chat group"),
            entry(data::Doorbell::newShared("telephony/doorbell-1"), "Front door"),
            entry(data::ExtensionSwitch::newShared("telephony/extensionswitch-1"), "Night switch"),
        }));
        // The flags are set by updates on existing rows, so both statements have to follow the
        // write above.
        QVERIFY(f->exec("UPDATE roster SET favorite = 1 WHERE name = 'users/user-2';"));
        QVERIFY(f->exec("UPDATE roster SET hidden = 1 WHERE name = 'users/user-4';"));
        auto role = QSharedPointer<data::Role>::create();
        role->setName(QStringLiteral("roles/role-1"));
        role->setDisplayName(QStringLiteral("Sales"));
        auto roles = f->registry.get<service::store::RoleStore>();
        QVERIFY(roles->writeRoles({ role }));
        // Stores the membership only. The account's own list of roles stays empty until
        // predicateFollowsRolesAndChanges fills it, which is what the "unknown role" row relies
        // on.
        roles->addMember(QStringLiteral("roles/role-1"), QStringLiteral("users/user-2"));

        // Neither service is started: the contact service records subscriptions without sending.
        auto* contacts = new service::ContactService;
        f->registry.add(contacts);
        contacts->setRegistry(&f->registry);
        m_contacts = f->registry.get<service::ContactService>();
        auto* search = new service::provider::ContactsSearchProvider;
        f->registry.add(search);
        search->setRegistry(&f->registry);
        search->init();
        m_search = f->registry.get<service::provider::ContactsSearchProvider>();
        m_controller = new RosterController;
        // The controller is set up last, when the contact service and the search provider it works
        // with are already in the registry.
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
    }

    // The shared pointers go first, so that the service and the provider do not outlive the
    // registry and the account held by the fixture.
    void cleanupTestCase()
    {
        m_search.reset();
        m_contacts.reset();
        f.reset();
    }

    void loadsTheStoreWithPreferences()
    {
        // Attached while the model is still empty, so it follows the whole load and turns
        // inconsistent row signals into test failures.
        QAbstractItemModelTester tester(
            m_controller->rosterProxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m_controller->rosterProxyModel()->rowCount(), 0);
        // Both preferences have to be in the settings before the store is reopened, as that is
        // when the controller takes them up.
        QVERIFY(f->settings->setString(QStringLiteral("roster~sortType"), QStringLiteral("0")));
        QVERIFY(f->settings->setString(QStringLiteral("roster~showDetails"), QStringLiteral("0")));
        QSignalSpy sortChanged(m_controller, &RosterController::sortTypeIndexChanged);
        reopenStore();
        QCOMPARE(m_controller->sortTypeIndex(), int(RosterList::ByName));
        QVERIFY(!m_controller->showDetails());
        QCOMPARE(m_search->sortType(), RosterList::ByName);
        // Bob leads as the only favourite, and the others follow by name regardless of case. Six
        // of the seven stored entries show, as the hidden user is left out.
        QCOMPARE(shown(m_controller->rosterProxyModel()),
            QStringList({ "Bob", "anna", "Chat group", "Front door", "Night switch", "Sales team" }));
        QCOMPARE(roster()->findItem("users/user-2")->roleNames(), QSet<QString>({ "roles/role-1" }));

        m_controller->setShowDetails(true);
        QCOMPARE(setting("roster~showDetails"), QStringLiteral("1"));
        // Out of range becomes "by recent", in every list; the same value again writes nothing.
        RosterProxyModel* dialpad = m_controller->rosterProxyModelDialpad();
        QCOMPARE(dialpad->sortType(), RosterList::ByName);
        m_controller->setSortTypeIndex(7);
        QCOMPARE(dialpad->sortType(), RosterList::ByRecent);
        QCOMPARE(setting("roster~sortType"), QStringLiteral("2"));
        QCOMPARE(m_search->sortType(), RosterList::ByRecent);
        // Counted just before the repeated value, so that only a signal from the next call could
        // make a difference.
        const int signals_ = int(sortChanged.size());
        m_controller->setSortTypeIndex(2);
        QCOMPARE(sortChanged.size(), signals_);
        // Back to sorting by name, which the expected orders in the following slots assume.
        m_controller->setSortTypeIndex(0);
    }

    // Each row pairs a predicate with the names it should leave, in the order shown. The favourite
    // comes first here too, so the users are Bob and then anna.
    void predicates_data()
    {
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("users") << "type:user" << QStringList({ "Bob", "anna" });
        QTest::newRow("teams") << "type:team" << QStringList({ "Sales team" });
        QTest::newRow("groups") << "type:group" << QStringList({ "Chat group" });
        QTest::newRow("favourites") << "type:favorite" << QStringList({ "Bob" });
        QTest::newRow("doorbells") << "type:doorbell" << QStringList({ "Front door" });
        QTest::newRow("switches") << "type:extensionswitch" << QStringList({ "Night switch" });
        // No user is given an online status, so nothing passes.
        QTest::newRow("online users") << "status:online" << QStringList();
        // Holds only because predicates() gives anna unread messages before it chooses the
        // predicate.
        QTest::newRow("unread") << "messages:unread" << QStringList({ "anna" });
        // Not a role of the account yet: kept, but filters nothing.
        QTest::newRow("unknown role")
            << "role:roles/role-1"
            << QStringList({ "Bob", "anna", "Chat group", "Front door", "Night switch", "Sales team" });
    }

    void predicates()
    {
        QFETCH(QString, predicate);
        roster()->findItem("users/user-3")->setUnreadMessages(2);
        m_controller->setSelectedPredicate(predicate);
        QCOMPARE(setting("roster~filterPredicate"), predicate);
        QTEST(shown(m_controller->rosterProxyModel()), "expected");
        m_controller->setSelectedPredicate(QString());
        // Looks for the row and not for its value, which tells a removed key from one stored with
        // an empty string.
        QVERIFY(f->rows("SELECT key FROM settings WHERE key = 'roster~filterPredicate';").isEmpty());
        QVERIFY(!m_controller->rosterProxyModel()->predicate());
    }

    void predicateFollowsRolesAndChanges()
    {
        // Chosen while the account has no roles, so at first it filters nothing. Setting the roles
        // below must narrow the list to Bob, the stored member, without the predicate being chosen
        // again.
        m_controller->setSelectedPredicate(QStringLiteral("role:roles/role-1"));
        QSignalSpy predicatesChanged(m_controller, &RosterController::predicatesChanged);
        auto role = QSharedPointer<data::Role>::create();
        role->setName(QStringLiteral("roles/role-1"));
        account()->setRoles({ role });
        QVERIFY(predicatesChanged.size() >= 1);
        QCOMPARE(shown(m_controller->rosterProxyModel()), QStringList({ "Bob" }));

        // Changed rows filter again shortly after the last change while a predicate is chosen.
        m_controller->setSelectedPredicate(QStringLiteral("type:favorite"));
        roster()->findItem("users/user-3")->setIsFavorite(true);
        // Waits because the filter runs again with a delay. Both are favourites now, so the name
        // alone decides and anna comes before Bob.
        QTRY_COMPARE(shown(m_controller->rosterProxyModel()), QStringList({ "anna", "Bob" }));
        roster()->findItem("users/user-3")->setIsFavorite(false);
        m_controller->setSelectedPredicate(QString());
        // lookupsAndSelections expects the account to have no roles again.
        account()->setRoles({});
    }

    void lookupsAndSelections()
    {
        QCOMPARE(m_controller->findItem("users/user-1").item(), account());
        QCOMPARE(m_controller->findItem("users/user-3").item()->fullName(), QStringLiteral("anna"));
        QVERIFY(!m_controller->findItem("users/user-99").item());
        // The participant's name differs from the user's in its prefix; "contacts/user-2" has to
        // lead to "users/user-2".
        QCOMPARE(
            m_controller->findItemByParticipant("contacts/user-2").item()->fullName(), QStringLiteral("Bob"));
        QCOMPARE(m_controller->firstTeam().item()->name(), QStringLiteral("queues/queue-1"));
        QCOMPARE(m_controller->firstGroup().item()->name(), QStringLiteral("groups/group-1"));
        // This is the only team, so once hidden there is no first team left and the result carries
        // no item.
        roster()->findItem("queues/queue-1")->setIsHidden(true);
        QVERIFY(!m_controller->firstTeam().item());
        roster()->findItem("queues/queue-1")->setIsHidden(false);
        QVERIFY(m_controller->newEmptyContact().item());
        QCOMPARE(m_controller->allRoles().size(), 0);

        QSignalSpy doorbell(m_controller, &RosterController::selectedDoorbellChanged);
        m_controller->setSelectedDoorbell("telephony/doorbell-1");
        m_controller->setSelectedDoorbell("telephony/doorbell-1");
        // Two calls with the same name notify once.
        QCOMPARE(doorbell.size(), 1);
        QCOMPARE(m_controller->selectedDoorbell().item()->fullName(), QStringLiteral("Front door"));
        // Another kind clears the selection and still notifies.
        m_controller->setSelectedDoorbell("users/user-2");
        QCOMPARE(doorbell.size(), 2);
        QVERIFY(!m_controller->selectedDoorbell().item());
        m_controller->setSelectedExtensionSwitch("telephony/extensionswitch-1");
        QCOMPARE(m_controller->selectedExtensionSwitch().item()->fullName(), QStringLiteral("Night switch"));
        m_controller->setSelectedExtensionSwitch(QString());
        QVERIFY(!m_controller->selectedExtensionSwitch().item());
    }

    void furtherListsAndSubscriptions()
    {
        RosterProxyModel* groups = m_controller->groupProxyModel();
        QAbstractItemModelTester tester(groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Asking again must return the same object, so views that share the list share its state.
        QCOMPARE(groups, m_controller->groupProxyModel());
        QCOMPARE(shown(groups), QStringList({ "Chat group" }));
        QVERIFY(m_controller->rosterProxyModelTransferTarget()->onlyTransferTargets());
        QVERIFY(m_controller->teamProxyModel()->onlyDynamicTeams());
        QVERIFY(m_controller->wabaProxyModel()->onlyWabaTeams());
        // Unlike the main list, this one includes the hidden user. The team, the doorbell and the
        // switch are left out.
        QCOMPARE(shown(m_controller->rosterProxyModelTransferTarget()),
            QStringList({ "Bob", "anna", "Chat group", "Hidden" }));

        // A new entry shows in every list at once.
        roster()->addItem(entry(data::Group::newShared("groups/group-2", account()), "Another group"));
        QCOMPARE(shown(groups), QStringList({ "Another group", "Chat group" }));

        m_controller->applyFilterSubscription(QStringLiteral("a"));
        QVERIFY(subscribed(service::ContactService::RosterFilter).contains(QStringLiteral("users/user-3")));
        QVERIFY(subscribed(service::ContactService::RosterFilter).size()
            <= RosterController::FilterSubscriptionLimit);
        m_controller->applyFilterSubscription(QString());
        QVERIFY(subscribed(service::ContactService::RosterFilter).isEmpty());

        // Clearing the account's data empties every list; the preferences stay.
        const int sortType = m_controller->sortTypeIndex();
        // Raised directly on the account. The database keeps its rows, which is why reopening the
        // store below can fill the lists again.
        emit account()->clearData();
        QCOMPARE(groups->rowCount(), 0);
        QCOMPARE(m_controller->sortTypeIndex(), sortType);
        reopenStore();
        // "Another group" was added only to the roster in memory, so it does not return with the
        // stored rows.
        QCOMPARE(shown(groups), QStringList({ "Chat group" }));
    }

    // The first column is the edge of the square to crop, the second the width expected in the
    // result: edges above 512 are scaled down to it, smaller ones are never enlarged.
    void cropAvatar_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("width");
        QTest::newRow("large is scaled") << 2000 << 512;
        QTest::newRow("512 stays") << 512 << 512;
        QTest::newRow("small stays") << 300 << 300;
    }

    void cropAvatar()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        // Ten pixels larger than the crop, so a square starting at 5, 5 lies inside with a margin.
        // For 2000 the picture is 2010 wide and the crop covers columns 5 to 2004.
        QImage picture(size + 10, size + 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(picture.save(file));
        QByteArray jpeg = m_controller->cropAvatar(QUrl::fromLocalFile(file), 5, 5, size);
        QBuffer buffer(&jpeg);
        // Naming the format makes the check fail if the result is not a JPEG, although the source
        // is a PNG.
        QImageReader reader(&buffer, "JPEG");
        QTEST(reader.size().width(), "width");
        QVERIFY(
            m_controller->cropAvatar(QUrl::fromLocalFile(dir.filePath("missing.png")), 0, 0, 10).isEmpty());
    }

    void searchProvider()
    {
        QAbstractItemModelTester tester(
            m_search->searchResults(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(m_search.data(), &service::provider::ContactsSearchProvider::countChanged);
        m_search->setSortType(RosterList::ByName);
        // Only blanks hold no word to search for, so nothing matches instead of everything.
        m_search->find(QStringLiteral("   "), -1);
        QCOMPARE(m_search->allCount(), 0);

        // Every word in the name or the number; hidden entries never.
        m_search->find(QStringLiteral("sal 2"), -1);
        QCOMPARE(m_search->allCount(), 1);
        m_search->find(QStringLiteral("sal 9"), -1);
        QCOMPARE(m_search->allCount(), 0);
        // Matches anna, Chat group and Sales team regardless of case. The count of all matches is
        // 3 at once, whereas the results fill only after the event loop has run and stop at the
        // limit of 1.
        m_search->find(QStringLiteral("A"), 1);
        QCOMPARE(m_search->allCount(), 3);
        QCOMPARE(m_search->results()->rowCount(), 0);
        QTRY_COMPARE(m_search->results()->rowCount(), 1);
        // With -1 the number of results is not capped, so all three matches arrive.
        m_search->find(QStringLiteral("a"), -1);
        QTRY_COMPARE(m_search->searchResults()->rowCount(), 3);
        // Reads the model afresh on each call, since the order is compared before and after a
        // change of favourite.
        const auto names = [this] {
            QStringList result;
            for (int row = 0; row < m_search->searchResults()->rowCount(); ++row)
                result.append(m_search->searchResults()
                                  ->index(row, 0)
                                  .data(service::provider::ContactsSearchResultList::DisplayNameRole)
                                  .toString());
            return result;
        };
        QCOMPARE(names(), QStringList({ "anna", "Chat group", "Sales team" }));
        // The role yields a text and not a flag; an entry that is no favourite has "ALL".
        QCOMPARE(m_search->searchResults()->index(0, 0).data(
                     service::provider::ContactsSearchResultList::IsFavoriteRole),
            QVariant(QStringLiteral("ALL")));
        // A new favourite moves up.
        roster()->findItem("queues/queue-1")->setIsFavorite(true);
        // The move shows at once, without another find().
        QCOMPARE(names(), QStringList({ "Sales team", "anna", "Chat group" }));
        roster()->findItem("queues/queue-1")->setIsFavorite(false);
        QVERIFY(count.size() >= 2);
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestRosterController)
#include "tst_rostercontroller.moc"
