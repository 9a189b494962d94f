/*
 * Drives a RosterList through a Qt Test class and checks what it emits and returns. Each test gets
 * a fresh account, takes the list from it, feeds in entries built by a small helper, and compares
 * signal spies, row numbers and lookups with literal values. Changes to entries are announced as
 * dataChanged only once posted events are delivered, so those checks wait or flush first, whereas
 * the additions and requests are checked straight after the call. Row numbers follow the order in
 * which entries were added, so reordering the set-up calls changes the expected values.
 */
#include "data/account/Account.h"
#include "data/chat/Group.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::roster::RosterList;

namespace {

// The extension is stored as the phone number, which the extension lookups and the filter tests
// rely on. The entry belongs to no list until a test passes it to init, appendItems or addItem.
QSharedPointer<data::RosterUser> user(const QString& name, const QString& fullName, const QString& extension)
{
    auto result = data::RosterUser::newShared(name);
    result->setFullName(fullName);
    result->setPhoneNumber(extension);
    return result;
}

} // namespace

// The account's roster: first and later fills, announcements by kind, lookups, the text filter,
// and that entries belong to their shared pointers alone.
using namespace Qt::StringLiterals;

class TestRosterList : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;

    // Reads through m_account on each call, so it must not be used once a test has reset the
    // account.
    RosterList* roster() const { return m_account->roster(); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no rows or
    // hidden flags carry over. The name set here matters: tests use users/user-1 as the own
    // account, which the list refuses as an entry.
    void init()
    {
        m_account = data::Account::create();
        m_account->setName(QStringLiteral("users/user-1"));
    }

    // Resetting again is harmless when a test has already let the account go, as
    // entriesOutliveTheList does.
    void cleanup() { m_account.reset(); }

    void modelTesterOverFills()
    {
        // The tester listens to the model's signals and checks its consistency at each change; in
        // this mode a broken rule fails the running test.
        QAbstractItemModelTester tester(roster(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy start(roster(), &RosterList::startInitialization);
        QSignalSpy initialized(roster(), &RosterList::initialized);
        // An empty fill still has to announce both its start and its completion, or a view waiting
        // for the list would wait forever on an empty roster.
        roster()->init({});
        QCOMPARE(start.size(), 1);
        QCOMPARE(initialized.size(), 1);

        roster()->init({ user("users/user-2", "Ann", "12"), user("users/user-3", "Bob", "13") });
        QCOMPARE(roster()->rowCount(), 2);
        // A second fill merges: no reset, the missing entry is hidden and keeps its row.
        QSignalSpy reset(roster(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(roster(), &QAbstractItemModel::dataChanged);
        roster()->init({ user("users/user-2", "Ann", "12"), user("users/user-4", "Cy", "14") });
        QCOMPARE(reset.size(), 0);
        QCOMPARE(roster()->rowCount(), 3);
        QVERIFY(roster()->findItem("users/user-3")->isHidden());
        // Hiding users/user-3 marks its row, but only on a later turn of the event loop, so the
        // check retries instead of comparing at once.
        QTRY_COMPARE(changed.size(), 1);
        // Three init calls have run by now but only two starts are expected, so a fill does not
        // always announce one.
        QCOMPARE(start.size(), 2);

        // The same list again changes nothing but still counts the hidden row as removed.
        initialized.clear();
        roster()->checkDelta({ user("users/user-2", "Ann", "12"), user("users/user-4", "Cy", "14") });
        QCOMPARE(initialized.size(), 1);
        // Handing the list its own entries, the hidden one included, leaves no difference, so the
        // count stays at 1.
        roster()->checkDelta(roster()->items());
        QCOMPARE(initialized.size(), 1);

        roster()->clear();
        QCOMPARE(roster()->rowCount(), 0);
    }

    // A read in parts: each part is one range of rows announced by kind; new names only (not the
    // account, not twice); the list is announced complete once, when the read ends.
    void readInParts()
    {
        QAbstractItemModelTester tester(roster(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy initialized(roster(), &RosterList::initialized);
        QSignalSpy loading(roster(), &RosterList::loadingChanged);
        QSignalSpy inserted(roster(), &QAbstractItemModel::rowsInserted);
        QSignalSpy users(roster(), &RosterList::userAdded);
        // Must come before init: while loading is on, init does not announce the list as complete,
        // which it otherwise does at once.
        roster()->setLoading(true);
        QVERIFY(roster()->isLoading());
        roster()->init({ user("users/user-2", "Ann", "12") });
        QCOMPARE(initialized.size(), 0);
        // Of these five entries two become rows: user-3 and the first user-4. The account's own
        // name, the known user-2 and the repeated user-4 are dropped, and the entry that came
        // first keeps its full name.
        roster()->appendItems({ user("users/user-3", "Bob", "13"), user("users/user-1", "Me", "11"),
            user("users/user-2", "Ann again", "12"), user("users/user-4", "Cy", "14"),
            user("users/user-4", "Cy twice", "14") });
        // The row from init is not reported as an insertion, so the only signal is the one for the
        // part. Its arguments are parent, first and last: with one row present, two new ones give
        // 1 and 2.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        QCOMPARE(inserted.first().at(2).toInt(), 2);
        QCOMPARE(roster()->rowCount(), 3);
        QCOMPARE(roster()->findItem("users/user-2")->fullName(), u"Ann"_s);
        QCOMPARE(roster()->findItem("users/user-4")->fullName(), u"Cy"_s);
        QVERIFY(!roster()->findItem("users/user-1"));
        // One announcement from init and two from the part; the dropped entries announce nothing.
        QCOMPARE(users.size(), 3);
        // An empty part must not open an insertion, since Qt's beginInsertRows requires the last
        // row not to lie before the first.
        roster()->appendItems({});
        QCOMPARE(inserted.size(), 1);
        roster()->setLoading(false);
        QCOMPARE(loading.size(), 2);
        QCOMPARE(initialized.size(), 1);
        // A change of a row read in a part marks that row.
        QSignalSpy changed(roster(), &QAbstractItemModel::dataChanged);
        roster()->findItem("users/user-4")->setFullName(u"Cyrus"_s);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
    }

    void rolesOfARow()
    {
        auto ann = user("users/user-2", "Ann", "12");
        ann->setIsFavorite(true);
        roster()->addItem(ann);
        const QModelIndex index = roster()->index(0);
        // This role yields a text rather than a bool, so readers have to compare it with the
        // string.
        QCOMPARE(index.data(RosterList::IsFavoriteRole).toString(), QStringLiteral("FAVORITES"));
        QCOMPARE(index.data(RosterList::NameRole).toString(), QStringLiteral("users/user-2"));
        QCOMPARE(index.data(RosterList::FullNameRole).toString(), QStringLiteral("Ann"));
        QCOMPARE(index.data(RosterList::SharedRosterItemRole).value<data::RosterItemPtr>(),
            data::RosterItemPtr(ann));
        // A role number the model does not know gives an invalid QVariant.
        QVERIFY(!index.data(300).isValid());
    }

    void addAnnouncesOnceByKind()
    {
        QSignalSpy added(roster(), &RosterList::itemAdded);
        QSignalSpy users(roster(), &RosterList::userAdded);
        QSignalSpy groups(roster(), &RosterList::groupAdded);
        QSignalSpy doorbells(roster(), &RosterList::doorbellAdded);
        roster()->addItem(user("users/user-2", "Ann", "12"));
        roster()->addItem(data::Group::newShared(QStringLiteral("groups/group-1"), m_account.data()));
        roster()->addItem(data::Doorbell::newShared(QStringLiteral("telephony/doorbell-1")));
        QCOMPARE(added.size(), 3);
        QCOMPARE(users.size(), 1);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(doorbells.size(), 1);

        // The own account and names already present (also hidden ones) are ignored.
        roster()->removeItem(QStringLiteral("users/user-2"));
        // Removal leaves the entry findable by name, so adding the name again neither replaces it
        // nor announces it: the full name below is still Ann.
        roster()->addItem(user("users/user-2", "Other", "99"));
        roster()->addItem(user("users/user-1", "Me", "10"));
        QCOMPARE(added.size(), 3);
        QCOMPARE(roster()->findItem("users/user-2")->fullName(), QStringLiteral("Ann"));
    }

    // Entries are owned by their shared pointers: the list going away must not delete them.
    void entriesOutliveTheList()
    {
        auto ann = user("users/user-2", "Ann", "12");
        auto group = data::Group::newShared(QStringLiteral("groups/group-1"), m_account.data());
        group->setFullName(QStringLiteral("Lunch"));
        roster()->addItem(ann);
        roster()->addItem(group);
        // From here the local pointers alone keep the two entries alive.
        m_account.reset();
        QCOMPARE(ann->fullName(), QStringLiteral("Ann"));
        QCOMPARE(group->fullName(), QStringLiteral("Lunch"));
        // The setter still notifies, now with no list to hear it; a connection left into the
        // destroyed list would show up here.
        ann->setFullName(QStringLiteral("Anne"));
    }

    // A change of an entry marks that entry's own row, also for entries added after the fill and
    // after a rename; entries of an earlier fill that a clear dropped mark nothing. The changes of one
    // turn of the event loop come as one announcement per range of neighbouring rows, each row once.
    void changesMarkTheirOwnRow()
    {
        auto ann = user("users/user-2", "Ann", "12");
        auto bob = user("users/user-3", "Bob", "13");
        auto cy = user("users/user-4", "Cy", "14");
        auto dan = user("users/user-5", "Dan", "15");
        roster()->init({ ann, bob, cy });
        roster()->addItem(dan);
        QSignalSpy changed(roster(), &QAbstractItemModel::dataChanged);
        // The announced ranges of the last turn, as "first-last".
        const auto announced = [&changed] {
            // Delivers the pending announcement at once, so an empty result means nothing was
            // queued rather than that the test looked too early.
            QCoreApplication::sendPostedEvents();
            QStringList ranges;
            for (const QList<QVariant>& arguments : std::as_const(changed)) {
                ranges.append(QString::number(arguments.at(0).toModelIndex().row()) + u'-'
                    + QString::number(arguments.at(1).toModelIndex().row()));
            }
            // Clearing makes each call report only what changed since the previous one.
            changed.clear();
            return ranges;
        };

        // The changes touch rows 3, 0, 1 and 0 again, out of order on purpose. Sorted and without
        // the repeat that is 0, 1, 3, which joins into the ranges 0-1 and 3-3.
        dan->setIsFavorite(true);
        ann->setUnreadMessages(3);
        bob->setFullName(QStringLiteral("Bobby"));
        ann->setUnreadMessages(4);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(announced(), QStringList({ u"0-1"_s, u"3-3"_s }));

        bob->setName(QStringLiteral("users/user-30"));
        bob->setIsHidden(true);
        QCOMPARE(announced(), QStringList({ u"1-1"_s }));

        // So does a change of presence, which a subclass makes.
        cy->setClientState(data::ClientState::newShared());
        QCOMPARE(announced(), QStringList({ u"2-2"_s }));

        // A clear drops what was not announced yet.
        cy->setFullName(QStringLiteral("Cyril"));
        roster()->clear();
        // Dan was row 3 and is now row 0, so the last check fails if an old row number survives
        // the clear.
        roster()->init({ dan });
        ann->setFullName(QStringLiteral("Anne"));
        QCOMPARE(announced(), QStringList());
        dan->setFullName(QStringLiteral("Daniel"));
        QCOMPARE(announced(), QStringList({ u"0-0"_s }));
    }

    // The views' requests of an entry (dial, favourite, pickup, callback, fax) are announced by the
    // list that shows it, with the entry; one that a clear let go, or that was never added, asks
    // no one.
    void requestsComeFromTheList()
    {
        auto ann = user("users/user-2", "Ann", "12");
        auto group = data::Group::newShared(QStringLiteral("groups/group-1"), m_account.data());
        auto stranger = user("users/user-9", "Stranger", "19");
        roster()->init({ ann, group });
        QStringList heard;
        // A missing entry is written as a dash, so a request sent without one fails the comparison
        // instead of dereferencing null.
        const auto name
            = [](const QSharedPointer<data::Contact>& entry) { return entry ? entry->name() : u"-"_s; };
        connect(roster(), &RosterList::dialRequested, this,
            [&](auto item) { heard.append("dial " + name(item)); });
        connect(roster(), &RosterList::favoriteToggleRequested, this,
            [&](auto item) { heard.append("favourite " + name(item)); });
        connect(roster(), &RosterList::pickupCallRequested, this,
            [&](auto item) { heard.append("pickup " + name(item)); });
        connect(roster(), &RosterList::callbackRequested, this,
            [&](auto item) { heard.append("callback " + name(item)); });
        connect(roster(), &RosterList::faxRequested, this,
            [&](auto item, const QUrl& file) { heard.append("fax " + name(item) + ' ' + file.fileName()); });

        // The requests arrive directly, without a turn of the event loop, so the order of these
        // calls is the order expected in the list below.
        ann->doDial();
        group->doDial();
        ann->toggleFavorite();
        ann->doPickupCall();
        ann->doCallback();
        ann->doSendFax(QUrl::fromLocalFile(QStringLiteral("/tmp/offer.pdf")));
        stranger->doDial();
        QCOMPARE(heard,
            QStringList({ u"dial users/user-2"_s, u"dial groups/group-1"_s, u"favourite users/user-2"_s,
                u"pickup users/user-2"_s, u"callback users/user-2"_s, u"fax users/user-2 offer.pdf"_s }));

        heard.clear();
        roster()->clear();
        ann->doDial();
        ann->doPickupCall();
        QCOMPARE(heard, QStringList());
    }

    void lookups()
    {
        // Both users share extension 12 and the hidden one comes first, so a search that stops at
        // the first match without looking at the hidden flag returns the wrong entry.
        auto hidden = user("users/user-2", "Old", "12");
        auto visible = user("users/user-3", "New", "12");
        auto group = data::Group::newShared(QStringLiteral("groups/group-7"), m_account.data());
        hidden->setBareJid(QStringLiteral("old@pbx"));
        roster()->init({ hidden, visible, group });
        hidden->setIsHidden(true);
        QVERIFY(!roster()->findItemByExtension(QString()));
        QCOMPARE(roster()->findItemByExtension("12"), data::RosterItemPtr(visible));
        // No number was set on the group; it is found through the dialled code, whose final 7 is
        // also the number that ends its name.
        QCOMPARE(roster()->findItemByExtension("*42#7"), data::RosterItemPtr(group));
        QVERIFY(!roster()->findItemByBareJid("old@pbx"));
        // Unlike the lookups by extension and bare JID, the one by name also returns hidden
        // entries.
        QCOMPARE(roster()->findItem("users/user-2"), data::RosterItemPtr(hidden));
    }

    // Qt Test pairs this with placeholders() by its name and runs that once per row. With an empty
    // display name, the part of the name before the slash decides the text; a given display name
    // wins.
    void placeholders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("voicemail") << "voicemails/voicemail-7"
                                   << ""
                                   << "Voicemail";
        QTest::newRow("agent") << "aiagents/aiagent-1"
                               << ""
                               << "AI Agent";
        QTest::newRow("meta") << "meta/system"
                              << ""
                              << "Meta";
        QTest::newRow("someone") << "users/user-99"
                                 << ""
                                 << "Someone";
        QTest::newRow("display name") << "users/user-99"
                                      << "Zoe"
                                      << "Zoe";
    }

    void placeholders()
    {
        QFETCH(QString, name);
        QFETCH(QString, displayName);
        QFETCH(QString, fullName);
        const QSharedPointer<data::Contact> contact = roster()->findItemOrDefault(name, displayName);
        QCOMPARE(contact->name(), name);
        QCOMPARE(contact->fullName(), fullName);
        // A placeholder is only handed back, never added as a row. For the account's own name the
        // result is the account object itself, hence the comparison of pointers.
        QCOMPARE(roster()->rowCount(), 0);
        QCOMPARE(roster()->findItemOrDefault(QStringLiteral("users/user-1"), QString()).data(),
            static_cast<data::Contact*>(m_account.data()));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<bool>("matches");
        // Each token has to occur somewhere in the entry, not all in one field: "sales" is found
        // in the full name regardless of case, and "12" inside "120".
        QTest::newRow("two tokens") << "sales 12"
                                    << "Ann Sales"
                                    << "120"
                                    << "" << true;
        QTest::newRow("second token missing") << "sales 12"
                                              << "Ann Sales"
                                              << "30"
                                              << "" << false;
        QTest::newRow("token in status") << "sales lunch"
                                         << "Ann Sales"
                                         << "30"
                                         << "At Lunch" << true;
        // A filter of blanks holds nothing to look for, so it lets the entry through.
        QTest::newRow("blanks only") << "   "
                                     << "Ann"
                                     << "30"
                                     << "" << true;
        QTest::newRow("number is case-sensitive") << "ab"
                                                  << "Ann"
                                                  << "AB1"
                                                  << "" << false;
    }

    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, fullName);
        QFETCH(QString, extension);
        QFETCH(QString, statusText);
        QFETCH(bool, matches);
        auto item = user("users/user-2", fullName, extension);
        item->setStatusText(statusText);
        // Both calls are static and need no list, so the entry is never added to the roster.
        QCOMPARE(RosterList::matchesFilter(item, RosterList::splitFilter(filter)), matches);
    }

    void namesMatchingFilter()
    {
        QList<data::RosterItemPtr> items;
        // Counting starts at 2 because users/user-1 is the account's own name, which the list
        // would not take in.
        for (int i = 2; i < 12; ++i)
            items.append(
                user(QStringLiteral("users/user-%1").arg(i), QStringLiteral("Sales %1").arg(i), QString()));
        roster()->init(items);
        items.at(0)->setIsHidden(true);
        // Ten entries match by text and nine are visible, so the limit of 3 is what cuts the
        // result. The hidden entry sits in row 0, where a scan that ignored the flag would pick it
        // up first.
        const QSet<QString> names = roster()->itemNamesMatchingFilter(QStringLiteral("sales"), 3);
        QCOMPARE(names.size(), 3);
        QVERIFY(!names.contains(QStringLiteral("users/user-2")));
    }
};

// Supplies main() with the application object that event delivery needs. The moc file has to be
// included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestRosterList)
#include "tst_rosterlist.moc"
