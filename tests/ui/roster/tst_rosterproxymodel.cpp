/*
 * Fills an account's roster with entries and compares the rows a RosterProxyModel shows, and their
 * order, after switches, filter texts and entry changes. init() makes a fresh account and proxy
 * but attaches no list, so a test has to call setRosterList() before it expects rows. Entries are
 * then changed through the shared pointers the roster was given, and shown() delivers the queued
 * events before it reads the names back. Rows read straight through rowCount() or index() skip
 * that delivery. Several tests also keep a QAbstractItemModelTester on the proxy, which checks its
 * signals and indexes while the rows change.
 */
#include "cmd/queue/QueueMemberState.h"
#include "data/account/Account.h"
#include "data/chat/Group.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamPresence.h"
#include "data/roster/AiAgent.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "team.pb.h"
#include "ui/roster/RosterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::roster::RosterList;

// The roster as the lists show it: what passes the switches and the text, and in which order.
using namespace Qt::StringLiterals;

// Qt Test calls init() and cleanup() around each test function, and around each data row of those
// with a matching _data slot, so entries added for one row are not there for the next.
class TestRosterProxyModel : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;
    // Not deleted in this class: the account is handed to its constructor, and cleanup() drops
    // just the account. The pointer is stale from then until init() sets it again.
    ui::RosterProxyModel* m_proxy = nullptr;

    // Name, full name and extension are set before addItem(), so the entry is complete when the
    // roster announces it. Whatever a caller sets on the returned pointer is a change to an entry
    // already listed, which takes a different path through the proxy than an insertion does.
    QSharedPointer<data::RosterUser> addUser(
        const QString& name, const QString& fullName, const QString& extension)
    {
        auto user = data::RosterUser::newShared(name);
        user->setFullName(fullName);
        user->setPhoneNumber(extension);
        m_account->roster()->addItem(user);
        return user;
    }

    // What a view shows once the changes of this turn are announced.
    QStringList shown() const
    {
        // Without a receiver this delivers the posted events of all objects at once, with no turn
        // of the event loop. Changes made between two calls of shown() therefore count as changes
        // of one turn.
        QCoreApplication::sendPostedEvents();
        QStringList names;
        for (int row = 0; row < m_proxy->rowCount(); ++row)
            names.append(m_proxy->index(row, 0).data(RosterList::FullNameRole).toString());
        return names;
    }

private slots:
    void init()
    {
        m_account = data::Account::create();
        m_account->setName(QStringLiteral("users/user-1"));
        m_proxy = new ui::RosterProxyModel(m_account.data());
    }

    void cleanup() { m_account.reset(); }

    // Compares no names: the model tester is the check. It is attached before the list, so it
    // watches the proxy go from empty through insertions, a favourite, a filter set and taken
    // back, a hidden entry and a cleared roster. The test itself delivers no queued events between
    // these steps.
    void testerFromEmpty()
    {
        // The QtTest mode turns an inconsistency the tester finds into a failure of the running
        // test.
        QAbstractItemModelTester tester(m_proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_proxy->setRosterList(m_account->roster());
        QVERIFY(!m_proxy->firstItem().isValid());
        auto bob = addUser("users/user-2", "Bob", "12");
        addUser("users/user-3", "anna", "11");
        bob->setIsFavorite(true);
        m_proxy->setFilter(QStringLiteral("b"));
        m_proxy->setFilter(QString());
        bob->setIsHidden(true);
        m_account->roster()->clear();
    }

    void order_data()
    {
        QTest::addColumn<int>("sortType");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("by name") << int(RosterList::ByName) << QStringList({ "Zed", "anna", "Bob", "carl" });
        // Extensions are "100" for Bob, "20" for carl and "30" for anna. As text "100" sorts
        // before "20"; as numbers Bob would come last.
        QTest::newRow("by extension")
            << int(RosterList::ByExtension) << QStringList({ "Zed", "Bob", "carl", "anna" });
        // Newest first: carl at 2000, anna at 1000, Bob at 500. Zed has no activity set and leads
        // as the favourite.
        QTest::newRow("by recent") << int(RosterList::ByRecent)
                                   << QStringList({ "Zed", "carl", "anna", "Bob" });
    }

    // Favourites first whatever the sort type; names compare without case; extensions as text.
    void order()
    {
        QFETCH(int, sortType);
        QFETCH(QStringList, expected);
        m_proxy->setRosterList(m_account->roster());
        addUser("users/user-2", "Bob", "100");
        addUser("users/user-3", "anna", "30");
        addUser("users/user-4", "carl", "20");
        addUser("users/user-5", "Zed", "99")->setIsFavorite(true);
        // The activities below are set while the list is sorted by name, so the later
        // setSortType() has to order by values that arrived under another sort type.
        m_proxy->setSortType(RosterList::ByName);
        m_account->roster()->findItem("users/user-4")->setLastActivity(QDateTime::fromSecsSinceEpoch(2000));
        m_account->roster()->findItem("users/user-3")->setLastActivity(QDateTime::fromSecsSinceEpoch(1000));
        m_account->roster()->findItem("users/user-2")->setLastActivity(QDateTime::fromSecsSinceEpoch(500));
        m_proxy->setSortType(static_cast<RosterList::SortType>(sortType));
        QCOMPARE(shown(), expected);
        // A change of activity moves the row without a new sort.
        m_account->roster()->findItem("users/user-2")->setLastActivity(QDateTime::fromSecsSinceEpoch(3000));
        // Bob's 3000 now beats carl's 2000, but row 0 stays with the favourite Zed, so Bob is
        // expected at row 1.
        if (sortType == int(RosterList::ByRecent))
            QCOMPARE(shown().at(1), QStringLiteral("Bob"));
        // A new name places the row by the new name, however often the row was compared before.
        if (sortType == int(RosterList::ByName)) {
            m_account->roster()->findItem("users/user-3")->setFullName(QStringLiteral("Dora"));
            QCOMPARE(shown(), QStringList({ "Zed", "Bob", "carl", "Dora" }));
        }
    }

    // The switches build on each other: doorbells stay off from the first one to the end, and the
    // text "sales" stays set while the group switch and the predicate are tried.
    void switchesAndText()
    {
        m_proxy->setRosterList(m_account->roster());
        m_proxy->setSortType(RosterList::ByName);
        addUser("users/user-2", "Bob Sales", "12");
        // The agent appears in none of the expected lists, not even the first one with no text
        // set. Were it let through, the comparison would fail on an extra row.
        m_account->roster()->addItem(data::AiAgent::newShared(QStringLiteral("aiagents/aiagent-1")));
        auto door = data::Doorbell::newShared(QStringLiteral("telephony/doorbell-1"));
        door->setFullName(QStringLiteral("Door"));
        m_account->roster()->addItem(door);
        auto group = data::Group::newShared(QStringLiteral("groups/group-1"), m_account.data());
        group->setFullName(QStringLiteral("Sales group"));
        m_account->roster()->addItem(group);
        auto entry = data::PhonebookEntry::newShared(QStringLiteral("7"), true, QString());
        entry->setName(QStringLiteral("phonebooks/phonebook-7"));
        // The "12" in this name makes the entry a textual match for the short number used below,
        // so its absence there comes from the phonebook rule and not from the text.
        entry->setFullName(QStringLiteral("Supplier 12"));
        m_account->roster()->addItem(entry);
        QCOMPARE(shown(), QStringList({ "Bob Sales", "Door", "Sales group", "Supplier 12" }));

        m_proxy->setDoorbellsEnabled(false);
        QCOMPARE(shown(), QStringList({ "Bob Sales", "Sales group", "Supplier 12" }));
        // A short number proposes no phonebook entries.
        m_proxy->setFilter(QStringLiteral("12"));
        // Bob matches by his extension 12, as his name has no digits.
        QCOMPARE(shown(), QStringList({ "Bob Sales" }));
        m_proxy->setFilter(QStringLiteral("sales"));
        QCOMPARE(shown(), QStringList({ "Bob Sales", "Sales group" }));
        m_proxy->setOnlyGroupsEnabled(true);
        QCOMPARE(shown(), QStringList({ "Sales group" }));
        m_proxy->setOnlyGroupsEnabled(false);
        // The predicate narrows what the text lets through: "sales" matches Bob and the group, and
        // isUser() keeps Bob.
        m_proxy->setPredicate([](QSharedPointer<data::RosterItem> item) { return item->isUser(); });
        QCOMPARE(shown(), QStringList({ "Bob Sales" }));
    }

    // A new text re-filters the whole list at once: the rows kept follow their entries (a view's
    // current row stays on its entry), rows filtered out lose their index, and the order holds.
    void textKeepsPersistentRows()
    {
        QAbstractItemModelTester tester(m_proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_proxy->setRosterList(m_account->roster());
        m_proxy->setSortType(RosterList::ByName);
        for (int i = 0; i < 40; ++i)
            addUser(
                QStringLiteral("users/user-%1").arg(i + 2), QStringLiteral("Person %1").arg(i), QString());
        // Ids run two ahead of the numbers in the names, so user-32 is "Person 30".
        m_account->roster()->findItem("users/user-32")->setIsFavorite(true);
        // Calls shown() and so delivers pending events before a row number is taken; an index made
        // from a row counted earlier could point at another entry.
        const auto rowOf = [this](const QString& fullName) { return int(shown().indexOf(fullName)); };
        QPersistentModelIndex kept(m_proxy->index(rowOf("Person 3"), 0));
        QPersistentModelIndex dropped(m_proxy->index(rowOf("Person 4"), 0));
        QSignalSpy layoutChanged(m_proxy, &QAbstractItemModel::layoutChanged);
        QSignalSpy reset(m_proxy, &QAbstractItemModel::modelReset);

        m_proxy->setFilter(QStringLiteral("3"));
        // Thirteen names contain a 3. The favourite leads, and the others sort as text, which puts
        // "Person 23" before "Person 3" and that before "Person 31". "Person 1" has the id
        // users/user-3 and is not expected, so the id does not count as a match.
        QCOMPARE(shown(),
            QStringList({ "Person 30", "Person 13", "Person 23", "Person 3", "Person 31", "Person 32",
                "Person 33", "Person 34", "Person 35", "Person 36", "Person 37", "Person 38", "Person 39" }));
        QVERIFY(kept.isValid());
        QCOMPARE(kept.data(RosterList::FullNameRole).toString(), QStringLiteral("Person 3"));
        QVERIFY(!dropped.isValid());
        // The spies were made after the forty rows were in place, so this counts the filter change
        // alone. A reset would have invalidated the kept index too.
        QCOMPARE(layoutChanged.size(), 1);
        QCOMPARE(reset.size(), 0);

        // Widening the text brings all forty rows back, again without regard to case, and the kept
        // index has to follow its entry through the insertions around it.
        m_proxy->setFilter(QStringLiteral("person"));
        QCOMPARE(m_proxy->rowCount(), 40);
        QCOMPARE(kept.data(RosterList::FullNameRole).toString(), QStringLiteral("Person 3"));
        QCOMPARE(shown().first(), QStringLiteral("Person 30"));
    }

    // The text "1" matches the extensions 10, 11 and 12 of Ada, Bea and Cid, and not Dan's 20. The
    // base order by recent is Ada 3000, Bea 2000, Cid 1000.
    void orderFollowsChanges_data()
    {
        QTest::addColumn<int>("sortType");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("favourite, by recent")
            << int(RosterList::ByRecent) << "favourite" << QStringList({ "Cid", "Ada", "Bea" });
        QTest::newRow("favourite, by name")
            << int(RosterList::ByName) << "favourite" << QStringList({ "Cid", "Ada", "Bea" });
        QTest::newRow("favourite taken back")
            << int(RosterList::ByRecent) << "unfavourite" << QStringList({ "Ada", "Bea", "Cid" });
        QTest::newRow("newer activity")
            << int(RosterList::ByRecent) << "activity" << QStringList({ "Cid", "Ada", "Bea" });
        // Dan's activity drops from 4000 to 2500 while he is filtered out, then the new name "Dan
        // 1" matches the text. He belongs between Ada at 3000 and Bea at 2000; the old value would
        // put him first.
        QTest::newRow("activity changed while filtered out")
            << int(RosterList::ByRecent) << "outside" << QStringList({ "Ada", "Dan 1", "Bea", "Cid" });
        QTest::newRow("renamed, by name")
            << int(RosterList::ByName) << "rename" << QStringList({ "Aaron", "Ada", "Bea" });
    }

    // An entry added in the turn in which another one changed is placed by the changed value.
    void additionAfterChangeInOneTurn()
    {
        m_proxy->setRosterList(m_account->roster());
        m_proxy->setSortType(RosterList::ByRecent);
        addUser("users/user-2", "Ada", "10")->setLastActivity(QDateTime::fromSecsSinceEpoch(3000, Qt::UTC));
        auto bea = addUser("users/user-3", "Bea", "11");
        bea->setLastActivity(QDateTime::fromSecsSinceEpoch(2000, Qt::UTC));
        // Besides checking the start order, this delivers what is queued so far, so that the
        // change of Bea and the addition of Cid below share one turn.
        QCOMPARE(shown(), QStringList({ u"Ada"_s, u"Bea"_s }));

        bea->setLastActivity(QDateTime::fromSecsSinceEpoch(5000, Qt::UTC));
        // Built by hand and not through addUser(), because the activity has to be set before
        // addItem(). Otherwise Cid would be inserted without it and moved by a later change. Bea's
        // new 5000, Cid's 4000 and Ada's 3000 give the expected order.
        auto cid = data::RosterUser::newShared(u"users/user-4"_s);
        cid->setFullName(u"Cid"_s);
        cid->setLastActivity(QDateTime::fromSecsSinceEpoch(4000, Qt::UTC));
        m_account->roster()->addItem(cid);
        QCOMPARE(shown(), QStringList({ u"Bea"_s, u"Cid"_s, u"Ada"_s }));
    }

    // Under a text filter, a changed entry moves to its new place without a new filter text.
    void orderFollowsChanges()
    {
        QFETCH(int, sortType);
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        QAbstractItemModelTester tester(m_proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_proxy->setRosterList(m_account->roster());
        m_proxy->setSortType(static_cast<RosterList::SortType>(sortType));
        const auto user
            = [this](const char* id, const char* fullName, const char* extension, qint64 activity) {
                  auto entry = addUser(
                      QString::fromLatin1(id), QString::fromLatin1(fullName), QString::fromLatin1(extension));
                  entry->setLastActivity(QDateTime::fromSecsSinceEpoch(activity, Qt::UTC));
                  return entry;
              };
        user("users/user-2", "Ada", "10", 3000);
        user("users/user-3", "Bea", "11", 2000);
        auto cid = user("users/user-4", "Cid", "12", 1000);
        auto dan = user("users/user-5", "Dan", "20", 4000);
        // The star has to be there before the filter is set, since taking it back is the change
        // under test.
        if (change == QLatin1String("unfavourite"))
            cid->setIsFavorite(true);
        // Every row has been placed once before the text narrows the list.
        QCOMPARE(m_proxy->rowCount(), 4);
        m_proxy->setFilter(QStringLiteral("1"));
        QCOMPARE(m_proxy->rowCount(), 3);

        if (change == QLatin1String("favourite")) {
            cid->setIsFavorite(true);
        } else if (change == QLatin1String("unfavourite")) {
            cid->setIsFavorite(false);
        } else if (change == QLatin1String("activity")) {
            cid->setLastActivity(QDateTime::fromSecsSinceEpoch(5000, Qt::UTC));
        } else if (change == QLatin1String("outside")) {
            // Order matters: the activity changes while the row is out of the list, and the new
            // name lets it in afterwards.
            dan->setLastActivity(QDateTime::fromSecsSinceEpoch(2500, Qt::UTC));
            dan->setFullName(QStringLiteral("Dan 1"));
        } else if (change == QLatin1String("rename")) {
            cid->setFullName(QStringLiteral("Aaron"));
        }
        QCOMPARE(shown(), expected);
    }

    // Changes of one turn in many separate rows (the details of a part of the contact list): the
    // rows are filtered and placed as when changed one by one, with one layout change for them all.
    void manyChangesInOneTurn()
    {
        QAbstractItemModelTester tester(m_proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_proxy->setRosterList(m_account->roster());
        m_proxy->setSortType(RosterList::ByName);
        // "Person", "Zed" and "Abel" all contain an "e", so those renames just move rows, while
        // "Quux" drops its row.
        m_proxy->setFilter(QStringLiteral("e"));
        QList<QSharedPointer<data::RosterUser>> users;
        for (int i = 0; i < 40; ++i) {
            // The number is padded to two digits so that text order equals number order: "Person
            // 09" comes before "Person 10".
            users.append(addUser(QStringLiteral("users/user-%1").arg(i + 2),
                QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0')), QString()));
        }
        QCOMPARE(shown().size(), 40);
        QPersistentModelIndex kept(m_proxy->index(int(shown().indexOf(u"Person 09"_s)), 0));
        QSignalSpy layoutChanged(m_proxy, &QAbstractItemModel::layoutChanged);

        for (int i = 0; i < 40; i += 2)
            users[i]->setFullName(QStringLiteral("Zed %1").arg(i, 2, 10, QLatin1Char('0')));
        users[1]->setIsHidden(true);
        users[3]->setIsFavorite(true);
        users[5]->setFullName(QStringLiteral("Quux"));
        // The favourite leads, then the 17 odd numbers from 07 to 39, then the 20 renamed even
        // ones: 38 rows, as the hidden entry and "Quux" are gone.
        QStringList expected { u"Person 03"_s };
        for (int i = 7; i < 40; i += 2)
            expected.append(QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0')));
        for (int i = 0; i < 40; i += 2)
            expected.append(QStringLiteral("Zed %1").arg(i, 2, 10, QLatin1Char('0')));
        QCOMPARE(shown(), expected);
        // 23 entries changed since the spy was made, and they share a single layout change.
        QCOMPARE(layoutChanged.size(), 1);
        QVERIFY(kept.isValid());
        QCOMPARE(kept.data(RosterList::FullNameRole).toString(), u"Person 09"_s);

        // A single change afterwards is placed as it comes.
        users[9]->setFullName(u"Abel"_s);
        // "Abel" sorts before "Person 07" but stays behind the favourite.
        QCOMPARE(shown().mid(0, 2), QStringList({ u"Person 03"_s, u"Abel"_s }));
        QCOMPARE(kept.data(RosterList::FullNameRole).toString(), u"Abel"_s);
    }

    // The team pickers: teams in which the user is a dynamic agent, or an agent of a team with a
    // WhatsApp account; transfer targets are users and groups, hidden or not, by text alone.
    void teamAndTransferSwitches()
    {
        m_proxy->setRosterList(m_account->roster());
        m_proxy->setSortType(RosterList::ByName);
        // The member state is set before addItem(), so the team has its membership when the proxy
        // first sees it.
        const auto team
            = [this](const char* name, const char* fullName, bool dynamic, bool loggedIn, bool waba) {
                  auto entry = data::TeamEntry::newShared(QString::fromLatin1(name));
                  entry->setFullName(QString::fromLatin1(fullName));
                  entry->setHasWaba(waba);
                  qv::proto::team::QueueMemberState state;
                  state.set_dynamic(dynamic);
                  state.set_loggedin(loggedIn);
                  entry->presencePtr()->setState(state);
                  m_account->roster()->addItem(entry);
                  return entry;
              };
        team("queues/queue-1", "Dynamic", true, true, false);
        team("queues/queue-2", "Fixed", false, true, true);
        // Dynamic but not logged in, and still expected among the dynamic teams: being logged in
        // is not required.
        team("queues/queue-3", "Dynamic chat", true, false, true);
        auto hiddenUser = addUser("users/user-2", "Hidden Hank", "12");
        hiddenUser->setIsHidden(true);
        auto group = data::Group::newShared(QStringLiteral("groups/group-1"), m_account.data());
        group->setFullName(QStringLiteral("Group"));
        m_account->roster()->addItem(group);
        m_proxy->setPredicate([](QSharedPointer<data::RosterItem>) { return false; });

        QSignalSpy dynamicChanged(m_proxy, &ui::RosterProxyModel::onlyDynamicTeamsChanged);
        m_proxy->setOnlyDynamicTeams(true);
        // Setting the value it already has must not emit the signal again, so the spy counts one.
        m_proxy->setOnlyDynamicTeams(true);
        QCOMPARE(dynamicChanged.size(), 1);
        // An empty predicate takes the rejecting one away before the list is compared.
        m_proxy->setPredicate({});
        QCOMPARE(shown(), QStringList({ "Dynamic", "Dynamic chat" }));
        m_proxy->setOnlyDynamicTeams(false);

        // Not a member of the team any more: out of both pickers.
        qv::cmd::queue::QueueMemberState left;
        // A default state replaces the membership of "Dynamic chat". The team still has its
        // WhatsApp account, so its absence below is due to the membership.
        m_account->roster()
            ->findItem("queues/queue-3")
            .staticCast<data::TeamEntry>()
            ->presencePtr()
            ->setState(left);
        m_proxy->setOnlyWabaTeams(true);
        // "Fixed" does not contain this text and is expected all the same: the text does not
        // narrow this picker.
        m_proxy->setFilter(QStringLiteral("nothing matches"));
        QCOMPARE(shown(), QStringList({ "Fixed" }));
        m_proxy->setOnlyWabaTeams(false);

        m_proxy->setOnlyTransferTargets(true);
        // This predicate rejects everything, yet the group and the hidden user are expected below,
        // so transfer targets are chosen without it.
        m_proxy->setPredicate([](QSharedPointer<data::RosterItem>) { return false; });
        // The text left over from the team picker has to go first, because it does narrow transfer
        // targets.
        m_proxy->setFilter(QString());
        QCOMPARE(shown(), QStringList({ "Group", "Hidden Hank" }));
        m_proxy->setFilter(QStringLiteral("hank"));
        QCOMPARE(shown(), QStringList({ "Hidden Hank" }));
    }
};

// Supplies main() with the application object that event delivery needs. The moc output is
// included below it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestRosterProxyModel)
#include "tst_rosterproxymodel.moc"
