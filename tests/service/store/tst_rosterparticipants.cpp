/*
 * Checks how RosterStore keeps group members, by filling groupparticipant with plain SQL, calling
 * the store and reading the rows back with SQL joins. Contacts exist in two places here: as rows
 * in the roster table, renewed by init() before each test, and as objects in the account's
 * in-memory roster, filled once for the whole run. Many cases depend on a contact being in one but
 * not the other: writes need the row, while reads need the object. The account itself can be a
 * member too and is resolved to its own object.
 */
#include "data/chat/GroupParticipant.h"
#include "data/roster/RosterList.h"
#include "service/store/RosterStore.h"
#include "support/StoreFixture.h"

#include <QSqlRecord>

#include <algorithm>

using service::store::RosterStore;

namespace {

// Given to the account in initTestCase(), so the roster row of this name stands for the account
// itself.
const QString kAccount = QStringLiteral("users/user-0");

QString participantName(const QString& group, const QString& contact)
{
    // Takes the last part of the contact name: "groups/group-1" and "users/user-2" give
    // "groups/group-1/participants/user-2".
    return group + QStringLiteral("/participants/") + contact.section(QLatin1Char('/'), -1);
}

} // namespace

// The members of groups kept by the roster store (table groupparticipant), on a migrated temporary
// database with a few stored users and groups.
class TestRosterParticipants : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests from initTestCase() to cleanupTestCase(), so changes to the in-memory
    // roster last, while the tables are reset.
    StoreFixture* f = nullptr;
    RosterStore* store = nullptr;

    QStringList rows(const QString& sql) const { return f->rows(sql); }

    // group|contact|pin, sorted
    QStringList members()
    {
        // Groups and contacts both live in the roster table, so it is joined twice. A participant
        // row lacking either of them would not be listed.
        return rows("SELECT grp.name, contact.name, groupparticipant.pin FROM groupparticipant "
                    "JOIN roster AS grp ON grp.id = groupparticipant.group_id "
                    "JOIN roster AS contact ON contact.id = groupparticipant.participant_id ORDER BY 1, 2");
    }

    // Counts the whole table. init() empties it and store_() adds no marker, so the count is what
    // the store under test has written.
    int markers() { return f->scalar("SELECT COUNT(*) FROM chatmarker").toInt(); }

    // Puts a member in place with SQL alone, past the store, so that a test starts from rows that
    // do not depend on the code it checks. The contact and the group must have roster rows, as
    // their ids are looked up by name.
    void store_(const QString& group, const QString& contact, const QString& pin)
    {
        QVERIFY(f->exec(
            QStringLiteral("INSERT INTO groupparticipant (name, participant_id, group_id, pin) VALUES "
                           "('%1', (SELECT id FROM roster WHERE name = '%2'), "
                           "(SELECT id FROM roster WHERE name = '%3'), '%4')")
                .arg(participantName(group, contact), contact, group, pin)));
    }

    // "users/user-N:pin"; a contact "!" makes a participant without contact
    QSharedPointer<data::GroupParticipant> participant(const QString& group, const QString& text)
    {
        // "users/user-2:4711" gives the contact users/user-2 and the pin 4711.
        const QString contactName = text.section(QLatin1Char(':'), 0, 0);
        QSharedPointer<data::Contact> contact;
        if (contactName != "!") {
            // Prefers the object the roster already holds; a contact not in memory, such as
            // users/user-3 or users/user-99, gets a new object that is not added to the roster.
            contact = f->account()->roster()->findItem(contactName);
            if (!contact)
                contact = data::RosterUser::newShared(contactName);
        }
        // For "!" the contact is null but the participant still needs a name, so user-5 stands in;
        // that is the name the expected warning shows.
        auto result = QSharedPointer<data::GroupParticipant>::create(
            contact, participantName(group, contactName == "!" ? "users/user-5" : contactName), group);
        result->setPin(text.section(QLatin1Char(':'), 1));
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        store = new RosterStore;
        f->registry.add(store);
        f->account()->setName(kAccount);
        f->start();
        // user-1 and user-2 are the contacts held in memory. init() does not touch this roster, so
        // adding them once is enough.
        for (const char* name : { "users/user-1", "users/user-2" })
            f->account()->roster()->addItem(data::RosterUser::newShared(QLatin1String(name)));
    }

    void cleanupTestCase() { delete f; }

    void init()
    {
        // Participants and markers refer to roster rows by id, so they are deleted before the
        // roster.
        for (const char* table : { "groupparticipant", "chatmarker", "roster" })
            QVERIFY(f->exec(QStringLiteral("DELETE FROM %1").arg(table)));
        // users/user-3 is stored but not in the in-memory roster.
        for (const char* name : { "users/user-0", "users/user-1", "users/user-2", "users/user-3" })
            QVERIFY(f->exec(
                QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'u', 0)").arg(name)));
        // Groups are stored in the same table as users and differ by type: 1 here, 0 for the users
        // above.
        for (const char* name : { "groups/group-1", "groups/group-2" })
            QVERIFY(f->exec(
                QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'g', 1)").arg(name)));
    }

    void writeParticipant_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("anonymous");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("expectedMarkers");

        // The row that writeParticipant() puts in place before it calls the store.
        const QStringList before { "groups/group-1|users/user-1|old" };
        // The one case that adds a member, and so the one that expects a chat marker.
        QTest::newRow("new member") << "groups/group-1"
                                    << "users/user-2:4711" << false << true
                                    << QStringList(before)
                + QStringList { "groups/group-1|users/user-2|4711" }
                                    << 1;
        // The pin changes from old to new in the existing row; no second row and no marker are
        // added.
        QTest::newRow("stored member gets the pin")
            << "groups/group-1"
            << "users/user-1:new" << false << true << QStringList { "groups/group-1|users/user-1|new" } << 0;
        // Reported as success although nothing is written, in contrast to the next case, where a
        // missing contact is a failure.
        QTest::newRow("anonymous is not stored") << "groups/group-1"
                                                 << "users/user-2:1" << true << true << before << 0;
        QTest::newRow("without contact") << "groups/group-1"
                                         << "!:1" << false << false << before << 0;
        // The insert drops a row whose contact or group has no roster row; the write still succeeds.
        QTest::newRow("contact without row") << "groups/group-1"
                                             << "users/user-99:1" << false << true << before << 0;
        // users/user-2 has a row but groups/group-9 has none, so nothing is added, not even a
        // marker.
        QTest::newRow("group without row") << "groups/group-9"
                                           << "users/user-2:1" << false << true << before << 0;
    }

    void writeParticipant()
    {
        QFETCH(QString, group);
        QFETCH(QString, given);
        QFETCH(bool, anonymous);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        QFETCH(int, expectedMarkers);
        store_("groups/group-1", "users/user-1", "old");
        auto p = participant(group, given);
        p->setAnonymous(anonymous);
        if (!ok) {
            // Both messages must be announced before the call: first the reason, then the rollback
            // of a transaction with one use and no success.
            QTest::ignoreMessage(QtWarningMsg,
                "Can't write participant groups/group-1/participants/user-5 because his contact is null");
            QTest::ignoreMessage(
                QtWarningMsg, "Transaction Failed: 1 / 0 usage/success Count. Rolling back.");
        }
        QCOMPARE(store->writeParticipant(group, p), ok);
        QCOMPARE(members(), expected);
        QCOMPARE(markers(), expectedMarkers);
        // A null participant is refused in every row of the data, after the table has been
        // compared.
        QVERIFY(!store->writeParticipant(group, QSharedPointer<data::GroupParticipant>()));
    }

    void newMemberGetsGroupMarker()
    {
        QVERIFY(store->writeParticipant("groups/group-1", participant("groups/group-1", "users/user-2:1")));
        // The marker names the group as receiver and the new member as sender. The joins turn both
        // ids into names, since the ids differ from run to run.
        QCOMPARE(rows("SELECT receiver.name, sender.name FROM chatmarker "
                      "JOIN roster AS receiver ON receiver.id = chatmarker.receiver_id "
                      "JOIN roster AS sender ON sender.id = chatmarker.sender_id"),
            QStringList { "groups/group-1|users/user-2" });
    }

    void writeParticipants_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected");

        // user-1 is also a member of a second group. This row is expected in every case, since a
        // write to one group must leave the others alone, even for the same contact.
        const QStringList otherGroup { "groups/group-2|users/user-1|g2" };
        const QStringList before
            = QStringList { "groups/group-1|users/user-1|old", "groups/group-1|users/user-3|p3" }
            + otherGroup;
        // user-1 keeps old although new is given, user-2 is added with x, and user-3 goes because
        // the list does not name it.
        QTest::newRow("replace: stored keep their pin, unlisted go")
            << QStringList { "users/user-1:new", "users/user-2:x" } << true << true
            << QStringList { "groups/group-1|users/user-1|old", "groups/group-1|users/user-2|x" }
                + otherGroup;
        // The same input without replacing: user-1 now takes the pin new, and the unlisted user-3
        // stays with p3.
        QTest::newRow("merge: given pins win, nobody goes")
            << QStringList { "users/user-1:new", "users/user-2:x" } << false << true
            << QStringList { "groups/group-1|users/user-1|new", "groups/group-1|users/user-2|x",
                   "groups/group-1|users/user-3|p3" }
                + otherGroup;
        // An empty list is a valid replacement and clears the group; it is not taken as nothing to
        // do.
        QTest::newRow("replace with nobody") << QStringList() << true << true << otherGroup;
        // The second entry finds the member that the first one stored and updates its pin, so one
        // row with b remains. The order of the list therefore matters.
        QTest::newRow("same participant twice")
            << QStringList { "users/user-2:a", "users/user-2:b" } << false << true
            << QStringList { "groups/group-1|users/user-1|old", "groups/group-1|users/user-2|b",
                   "groups/group-1|users/user-3|p3" }
                + otherGroup;
        // A participant that cannot be written rolls back the whole write, the deletions included.
        QTest::newRow("participant without contact")
            << QStringList { "users/user-2:x", "!:1" } << true << false << before;
    }

    void writeParticipants()
    {
        QFETCH(QStringList, given);
        QFETCH(bool, replace);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        // Two members of the group to be written and one of another group, the rows that the data
        // calls before.
        store_("groups/group-1", "users/user-1", "old");
        store_("groups/group-1", "users/user-3", "p3");
        store_("groups/group-2", "users/user-1", "g2");
        QList<QSharedPointer<data::GroupParticipant>> participants;
        for (const QString& text : std::as_const(given))
            participants << participant("groups/group-1", text);
        if (!ok) {
            // Patterns rather than full texts, as the failing case is about the rollback and not
            // about the exact counts.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("because his contact is null"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Transaction Failed"));
        }
        QCOMPARE(store->writeParticipants("groups/group-1", participants, replace), ok);
        QCOMPARE(members(), expected);
    }

    void deletes()
    {
        // user-1 is in both groups, which lets the second deletion show that it is not bound to
        // one group.
        store_("groups/group-1", "users/user-1", "a");
        store_("groups/group-2", "users/user-1", "b");
        store_("groups/group-1", "users/user-2", "c");
        // The participant name alone identifies the row.
        QVERIFY(
            store->deleteParticipant("groups/group-77", participantName("groups/group-1", "users/user-2")));
        QCOMPARE(
            members(), QStringList({ "groups/group-1|users/user-1|a", "groups/group-2|users/user-1|b" }));
        // Takes the name of the contact, not of the participant, and removes it from all groups:
        // both remaining rows go.
        QVERIFY(store->deleteParticipantByName("users/user-1"));
        QCOMPARE(members(), QStringList());
    }

    void selects()
    {
        store_("groups/group-1", "users/user-1", "a");
        store_("groups/group-1", "users/user-3", "b"); // not in the in-memory roster
        // The account is a member as well, though it was not added to the roster in
        // initTestCase().
        store_("groups/group-1", kAccount, "c");
        store_("groups/group-2", "users/user-2", "d");

        QStringList found;
        const auto all = store->selectAllParticipantsForGroup("groups/group-1");
        for (const auto& p : all)
            found << p->participantName() + "|" + p->contact()->name() + "|" + p->groupName() + "|"
                    + p->pin();
        // The list is sorted here, so the test does not rely on the order in which the store
        // returns members.
        found.sort();
        // Two of the three stored members come back. users/user-3 is left out because no contact
        // object exists for it in memory.
        QCOMPARE(found,
            QStringList({ "groups/group-1/participants/user-0|users/user-0|groups/group-1|c",
                "groups/group-1/participants/user-1|users/user-1|groups/group-1|a" }));
        const auto self = std::find_if(
            all.cbegin(), all.cend(), [](const auto& p) { return p->contact()->name() == kAccount; });
        // Compares addresses: the participant must refer to the account object itself, not to a
        // second contact of the same name.
        QCOMPARE(self->data()->contact().data(), static_cast<data::Contact*>(f->account()));
        QVERIFY(store->selectAllParticipantsForGroup("groups/group-9").isEmpty());

        const auto one = store->selectGroupParticipantByName("groups/group-2/participants/user-2");
        QVERIFY(one);
        QCOMPARE(one->groupName(), "groups/group-2");
        QCOMPARE(one->pin(), "d");
        // Likewise the very object from the roster, so a change to the contact is seen through the
        // participant too.
        QCOMPARE(one->contact().data(),
            static_cast<data::Contact*>(f->account()->roster()->findItem("users/user-2").data()));
        // Null for two different reasons: user-3 has a row but no contact in memory, while user-9
        // has no row at all.
        QVERIFY(!store->selectGroupParticipantByName("groups/group-1/participants/user-3"));
        QVERIFY(!store->selectGroupParticipantByName("groups/group-1/participants/user-9"));

        // Looks at the stored rows alone, so it is true for user-3 although the select above
        // returns null for it.
        QVERIFY(store->participantExists("groups/group-1/participants/user-3"));
        QVERIFY(!store->participantExists("groups/group-1/participants/user-9"));
    }

    void participantNameOfContact_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("expected");
        QTest::newRow("member") << "groups/group-1" << kAccount << "groups/group-1/participants/user-0";
        // The account is stored in group-1 only, so asking for it in group-2 must not return its
        // name from the other group.
        QTest::newRow("member of another group") << "groups/group-2" << kAccount << QString();
        QTest::newRow("unknown contact") << "groups/group-1"
                                         << "users/user-99" << QString();
    }

    void participantNameOfContact()
    {
        QFETCH(QString, group);
        QFETCH(QString, contact);
        QFETCH(QString, expected);
        store_("groups/group-1", kAccount, "a");
        // The debug message is expected just in the cases without a result, and has to be
        // announced before the call.
        if (expected.isNull())
            QTest::ignoreMessage(QtDebugMsg, "Load participant name failed");
        const QString name = store->participantName(group, contact);
        QCOMPARE(name, expected);
        // QString compares a null string equal to an empty one, so the check above would accept
        // either. This one insists on null when no participant is found.
        QCOMPARE(name.isNull(), expected.isNull());
    }
};

// Runs without a GUI application, as the tests need no windows.
QTEST_GUILESS_MAIN(TestRosterParticipants)
#include "tst_rosterparticipants.moc"
