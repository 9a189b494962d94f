/*
 * Drives RoleStore against a real database and compares what lands in the role and rosterrole
 * tables, read back with plain SQL, so a wrong result in the store's own reads cannot hide a wrong
 * write. One fixture and one store serve the whole run, while init() resets the tables before
 * every test to a single role with a single member. The data-driven tests build role objects from
 * short texts, pass them to the store and check both its return value and the rows left behind.
 * The later tests turn to the transaction: nested use, failed parts, a failed begin and a database
 * that cannot grow.
 */
#include "data/roster/Role.h"
#include "service/store/RoleStore.h"
#include "service/store/StoreTransaction.h"
#include "support/StoreFixture.h"

#include <QSignalSpy>
#include <QSqlRecord>

using service::store::RoleStore;

namespace {

// "id:name:display name:member,member"
QSharedPointer<data::Role> role(const QString& text)
{
    // "2:role-2:Sales:users/user-2,users/user-3" gives id 2, name role-2, display name Sales and
    // two members. value() returns an empty string for a field that is not there, so short texts
    // do not fail.
    const QStringList parts = text.split(QLatin1Char(':'));
    QSharedPointer<data::Role> result(new data::Role);
    result->setId(parts.value(0));
    result->setName(parts.value(1));
    result->setDisplayName(parts.value(2));
    // Without SkipEmptyParts an empty member field, as in "1:role-1:New:", would yield one member
    // with an empty name instead of none.
    const QStringList members = parts.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& member : members)
        result->addMember(member);
    return result;
}

QList<QSharedPointer<data::Role>> roles(const QStringList& texts)
{
    QList<QSharedPointer<data::Role>> result;
    for (const QString& text : texts)
        result.append(role(text));
    return result;
}

} // namespace

// The role store and the transaction that all stores share, on a migrated temporary database.
class TestRoleStore : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and deleted in cleanupTestCase(); all tests work on its one
    // database.
    StoreFixture* f = nullptr;
    // Handed to the fixture's registry before the start; this class itself deletes just the
    // fixture.
    RoleStore* store = nullptr;

    QStringList rows(const QString& sql) const { return f->rows(sql); }

    QStringList storedRoles() { return rows("SELECT id, name, display_name FROM role ORDER BY id"); }
    QStringList memberships()
    {
        // Inner joins: a link row is listed only if both its role and its roster entry exist.
        // Sorting by both names makes the result comparable as a plain list.
        return rows("SELECT role.name, roster.name FROM rosterrole JOIN role ON role.id = rosterrole.role_id "
                    "JOIN roster ON roster.id = rosterrole.roster_id ORDER BY role.name, roster.name");
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        store = new RoleStore;
        // The store has to be in the registry before start(), and the state check below makes sure
        // that the tests find a ready database.
        f->registry.add(store);
        f->start();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
    }

    void cleanupTestCase() { delete f; }

    void init()
    {
        // The link rows go first, so that none is left pointing at a deleted role or roster entry
        // in between.
        QVERIFY(f->exec("DELETE FROM rosterrole"));
        QVERIFY(f->exec("DELETE FROM role"));
        QVERIFY(f->exec("DELETE FROM roster"));
        // These three are the known contacts. users/user-99 is never inserted and serves the tests
        // as the unknown member.
        for (const char* name : { "users/user-1", "users/user-2", "users/user-3" })
            QVERIFY(f->exec(
                QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'u', 0)").arg(name)));
        // The role has the fixed id 1, which the tests use in their input. Roster ids are given by
        // the database, so the link below looks its contact up by name.
        QVERIFY(f->exec("INSERT INTO role (id, name, display_name) VALUES (1, 'role-1', 'Old')"));
        QVERIFY(f->exec("INSERT INTO rosterrole (roster_id, role_id) VALUES "
                        "((SELECT id FROM roster WHERE name = 'users/user-1'), 1)"));
    }

    void writeRoles_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expectedRoles");
        QTest::addColumn<QStringList>("expectedMembers");

        // The state that init() leaves, expected wherever a write must change nothing.
        const QStringList before = { "1|role-1|Old" };
        const QStringList beforeMembers = { "role-1|users/user-1" };
        QTest::newRow("empty list") << QStringList() << true << before << beforeMembers;
        QTest::newRow("new role") << QStringList { "2:role-2:Sales:users/user-2,users/user-3" } << true
                                  << QStringList { "1|role-1|Old", "2|role-2|Sales" }
                                  << QStringList { "role-1|users/user-1", "role-2|users/user-2",
                                         "role-2|users/user-3" };
        // replaceInStrings() turns the expected row into "role-1|users/user-2": user-1 is gone
        // because the written list replaces the stored one rather than adding to it.
        QTest::newRow("update replaces members")
            << QStringList { "1:role-1:New:users/user-2" } << true << QStringList { "1|role-1|New" }
            << QStringList { "role-2|users/user-2" }.replaceInStrings("role-2", "role-1");
        // The text ends in a colon, so the role has an empty member list. The role row stays and
        // its old membership goes.
        QTest::newRow("no members left")
            << QStringList { "1:role-1:New:" } << true << QStringList { "1|role-1|New" } << QStringList();
        // A failing role rolls back the whole write, the roles before it included.
        QTest::newRow("unknown member")
            << QStringList { "2:role-2:Sales:users/user-2", "3:role-3:X:users/user-99" } << false << before
            << beforeMembers;
        // Naming a contact twice in one role fails the write, and role 2 itself is not stored
        // either. Compare addMember(), which accepts a member that is already there.
        QTest::newRow("member twice")
            << QStringList { "2:role-2:Sales:users/user-2,users/user-2" } << false << before << beforeMembers;
    }

    void writeRoles()
    {
        QFETCH(QStringList, input);
        QFETCH(bool, ok);
        QFETCH(QStringList, expectedRoles);
        QFETCH(QStringList, expectedMembers);
        QCOMPARE(store->writeRoles(roles(input)), ok);
        QCOMPARE(storedRoles(), expectedRoles);
        QCOMPARE(memberships(), expectedMembers);
    }

    // In parts: the roles first, which drops the members of a stored one, then members in as many
    // writes as wanted; a part with an unknown member stores none of that part.
    void writeInParts()
    {
        // Role 1 is passed with a member on purpose: it is not stored, and the membership from
        // init() goes as well, so the table is empty afterwards.
        QVERIFY(store->writeRolesWithoutMembers(roles({ "1:role-1:New:users/user-1", "2:role-2:Sales:" })));
        QCOMPARE(storedRoles(), QStringList({ "1|role-1|New", "2|role-2|Sales" }));
        QCOMPARE(memberships(), QStringList());
        // Here the role is given by its id, whereas addMember() and removeMember() take its name.
        QVERIFY(store->addRoleMembers("2", { "users/user-2" }));
        // An empty part counts as success and changes nothing.
        QVERIFY(store->addRoleMembers("2", {}));
        // user-1 was a member before, but the first step dropped that row, so adding it again is
        // no duplicate.
        QVERIFY(store->addRoleMembers("1", { "users/user-1", "users/user-3" }));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed"));
        // user-3 is known, yet is not stored, because it shares the part with the unknown user-99.
        // The parts written earlier remain.
        QVERIFY(!store->addRoleMembers("2", { "users/user-3", "users/user-99" }));
        QCOMPARE(memberships(),
            QStringList({ "role-1|users/user-1", "role-1|users/user-3", "role-2|users/user-2" }));
    }

    void deleteRole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expectedRoles");
        QTest::newRow("stored") << "role-1" << QStringList();
        QTest::newRow("not stored") << "role-9" << QStringList { "1|role-1|Old" };
    }

    void deleteRole()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expectedRoles);
        // Deleting a name that is not stored also returns true; the rows show whether anything
        // went.
        QVERIFY(store->deleteRole(name));
        QCOMPARE(storedRoles(), expectedRoles);
        // The one membership belongs to role-1, so it must vanish together with that role and stay
        // when another name is given.
        QCOMPARE(memberships().isEmpty(), expectedRoles.isEmpty());
    }

    void members_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("add") << true << "users/user-2"
                             << QStringList { "role-1|users/user-1", "role-1|users/user-2" };
        // Adding a present member leaves one row, not two.
        QTest::newRow("add existing") << true << "users/user-1" << QStringList { "role-1|users/user-1" };
        // An unknown contact is passed over without a new row; the test looks at the table alone,
        // not at a return value.
        QTest::newRow("add unknown") << true << "users/user-99" << QStringList { "role-1|users/user-1" };
        QTest::newRow("remove") << false << "users/user-1" << QStringList();
        QTest::newRow("remove absent") << false << "users/user-2" << QStringList { "role-1|users/user-1" };
    }

    void members()
    {
        QFETCH(bool, add);
        QFETCH(QString, member);
        QFETCH(QStringList, expected);
        if (add)
            store->addMember("role-1", member);
        else
            store->removeMember("role-1", member);
        QCOMPARE(memberships(), expected);
    }

    void reads()
    {
        const auto all = store->selectAllRoles();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first()->id(), "1");
        QCOMPARE(all.first()->displayName(), "Old");
        // The roles come without their members, although role-1 has one in the table. Member names
        // are read separately with selectMemberNames().
        QVERIFY(all.first()->members().isEmpty());
        QCOMPARE(store->selectAllRoleNamesForContact("users/user-1"), QStringList { "role-1" });
        QVERIFY(store->selectAllRoleNamesForContact("users/user-99").isEmpty());
        // The same memberships by contact and by role.
        QCOMPARE(store->selectAllRoleNamesByContact(),
            (QHash<QString, QSet<QString>> { { "users/user-1", { "role-1" } } }));
        QCOMPARE(store->selectMemberNames("role-1"), QSet<QString> { "users/user-1" });
        QVERIFY(store->selectMemberNames("role-99").isEmpty());
    }

    // Every entry's roles in one reading; entries of the same roles share one set.
    void membershipsByContact()
    {
        QVERIFY(f->exec(
            "INSERT INTO role (id, name, display_name) VALUES (2, 'role-2', 'B'), (3, 'role-3', 'C')"));
        // The cross join picks five pairs: role 3 for user-1, and roles 2 and 3 for both user-2
        // and user-3. With the link from init() there are six memberships.
        QVERIFY(
            f->exec("INSERT INTO rosterrole (roster_id, role_id) SELECT roster.id, role.id FROM roster, role "
                    "WHERE (roster.name = 'users/user-1' AND role.id = 3) "
                    "OR (roster.name IN ('users/user-2', 'users/user-3') AND role.id IN (2, 3))"));
        const QHash<QString, QSet<QString>> roles = store->selectAllRoleNamesByContact();
        QCOMPARE(roles,
            (QHash<QString, QSet<QString>> { { "users/user-1", { "role-1", "role-3" } },
                { "users/user-2", { "role-2", "role-3" } }, { "users/user-3", { "role-2", "role-3" } } }));
        QVERIFY(!roles.value("users/user-2").isDetached());
        // Read in parts of a few entries, those without roles among them: the same roles, and the
        // sets shared across the parts.
        for (int entries : { 1, 2, 1000 }) {
            // Carries the position and the roles gathered so far from one part to the next, so
            // every part size needs a fresh one.
            service::store::RoleStore::RoleNamesReading reading;
            int parts = 0;
            // The limit of 100 ends the loop if a reading never reaches its end; the check after
            // it then fails instead of the test hanging.
            while (!reading.atEnd() && parts < 100) {
                QVERIFY(store->readRoleNamesByContact(reading, entries));
                ++parts;
            }
            QVERIFY(reading.atEnd());
            QCOMPARE(reading.roles, roles);
            // With one entry a part, the three contacts must take more than three parts. For the
            // larger sizes the number of parts is not checked.
            QVERIFY2(entries > 1 || parts > 3, qPrintable(QString::number(parts)));
            QVERIFY(!reading.roles.value("users/user-3").isDetached());
        }
    }

    // Store operations inside one outer part share one transaction: it commits only when every part
    // succeeded, and the outer call reports what was stored.
    void sharedTransaction_data()
    {
        QTest::addColumn<QStringList>("parts"); // each a role to write; "!" makes the work itself fail
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("warning");
        QTest::newRow("all succeed") << QStringList { "2:a::", "3:b::", "4:c::" } << true << QString();
        // After a part has failed nothing more runs in the transaction: the third part stores nothing.
        QTest::newRow("one fails") << QStringList { "2:a::", "3:b::users/user-99", "4:c::" } << false
                                   << "Transaction Failed: 4 / 1 usage/success Count. Rolling back.";
        // The count of 2 is the outer call and the write of role a; the 1 is that write. The work
        // then returns false, so the outer call adds no success and role a is rolled back.
        QTest::newRow("work fails") << QStringList { "2:a::", "!" } << false
                                    << "Transaction Failed: 2 / 1 usage/success Count. Rolling back.";
    }

    void sharedTransaction()
    {
        QFETCH(QStringList, parts);
        QFETCH(bool, ok);
        QFETCH(QString, warning);
        // Has to be set before the work runs. A message announced here that does not appear fails
        // the test.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // Announced messages are matched first, so the expected warning passes once and a further
        // one about a transaction fails the test. In the row without a warning none may appear.
        QTest::failOnWarning(QRegularExpression("Transaction"));
        const bool result = store->withTransaction([&] {
            for (const QString& part : std::as_const(parts)) {
                if (part == "!")
                    return false;
                // The result is ignored on purpose: the work goes on and returns true, so a failed
                // part has to reach the outer result through the shared transaction.
                store->writeRoles(roles({ part }));
            }
            return true;
        });
        QCOMPARE(result, ok);
        // Role 1 from init() plus the three written ones, or role 1 alone after the rollback.
        QCOMPARE(storedRoles().size(), ok ? 4 : 1);
    }

    void operationsOutsideAPartAreSeparate()
    {
        QVERIFY(store->writeRoles(roles({ "2:a::" })));
        // A usage count of 1 shows that this write began its own transaction, so its failure
        // cannot undo role 2, which is already committed.
        QTest::ignoreMessage(QtWarningMsg, "Transaction Failed: 1 / 0 usage/success Count. Rolling back.");
        QVERIFY(!store->writeRoles(roles({ "3:b::users/user-99" })));
        QCOMPARE(storedRoles(), QStringList({ "1|role-1|Old", "2|a|" }));
    }

    void innerSuccessOuterFailure()
    {
        {
            // The block limits the lifetime of outer. It is never committed, so its destructor at
            // the closing brace rolls back and warns, which is why the message is announced inside
            // the block.
            service::store::StoreTransaction outer(f->storeService->store());
            QVERIFY(outer.isOutermost());
            QVERIFY(store->writeRoles(roles({ "2:a::" })));
            // One use by outer and one by writeRoles(), which joined the open transaction. Its
            // success alone does not store the role.
            QCOMPARE(outer.usageCount(), 2);
            QCOMPARE(outer.successCount(), 1);
            QTest::ignoreMessage(
                QtWarningMsg, "Transaction Failed: 2 / 1 usage/success Count. Rolling back.");
        }
        QCOMPARE(storedRoles().size(), 1);
        // The next operation begins a new transaction.
        service::store::StoreTransaction next(f->storeService->store());
        // The counts start afresh and do not carry over from the transaction rolled back above.
        QCOMPARE(next.usageCount(), 1);
        QVERIFY(next.commit());
    }

    // A transaction that cannot begin is reported and stores nothing: its statements would
    // otherwise each be stored on their own.
    void failedBeginStoresNothing()
    {
        // Uses the store's own connection. SQLite does not nest BEGIN, so the store's attempt to
        // begin another transaction there fails.
        QSqlQuery raw(f->storeService->store());
        QVERIFY(raw.exec("BEGIN")); // a transaction the store does not know of
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Creating transaction failed"));
        QVERIFY(!store->writeRoles(roles({ "2:a::" })));
        // Ends the transaction opened by hand, so that the connection can begin new ones in the
        // tests that follow.
        QVERIFY(raw.exec("ROLLBACK"));
        QCOMPARE(storedRoles().size(), 1);
    }

    void fullDiskRollsBackAndWarns()
    {
        const int pages = f->scalar("PRAGMA page_count").toInt();
        // With the limit at the present size, SQLite can fill free pages but not add any, and
        // reports the database as full.
        QVERIFY(f->exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        QSignalSpy toasts(f->toasts, &service::ToastService::error);
        QList<QSharedPointer<data::Role>> many;
        // Makes 2990 roles such as "10:role-10:xxx...:users/user-2", more than the remaining space
        // takes. Ids start at 10 to keep clear of the stored role 1.
        for (int i = 10; i < 3000; ++i)
            many.append(role(QStringLiteral("%1:role-%1:%2:users/user-2").arg(i).arg(QString(40, 'x'))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed"));
        QVERIFY(!store->writeRoles(many));
        // The failure must also reach the user as an error toast, not just the log.
        QVERIFY(toasts.size() >= 1);
        QCOMPARE(storedRoles(), QStringList { "1|role-1|Old" });
        // Raises the limit again, as the setting would otherwise stay on the shared connection.
        QVERIFY(f->exec("PRAGMA max_page_count = 1073741823"));
    }
};

// Needs just a QCoreApplication, no display. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestRoleStore)
#include "tst_rolestore.moc"
