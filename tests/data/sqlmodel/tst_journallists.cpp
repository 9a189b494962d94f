/*
 * Drives the call-history lists through setters, properties and stored JSON, then checks the
 * switches they report, the queries they ask for and the options they save. A test describes its
 * changes as a string of steps; apply() carries them out on a list, and flags() turns the
 * resulting options into one string to compare. What a list saves is caught from its saveToDb
 * signal and can be fed to another list through initFilterOptions(). The tests share one account,
 * rebuilt before each test function and data row, which supplies the user's list, the team filter
 * and the roster. Tests that use teams fill the roster first, because team names are matched
 * against it.
 */
#include "data/account/Account.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterList.h"
#include "data/sqlmodel/JournalFilterModel.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/sqlmodel/TeamSqlJournal.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using data::ui::JournalFilterModel;
using data::ui::SqlJournal;
using data::ui::TeamSqlJournal;

namespace {

// The part after the last slash matters too: team() uses it as the full name, so the first team
// shows up as "queue-1".
const QString kTeam1 = QStringLiteral("queues/queue-1");
const QString kTeam2 = QStringLiteral("queues/queue-2");
const QString kTeam3 = QStringLiteral("queues/queue-3");

// A section index of -1 counts from the end, so "queues/queue-1" gives the full name "queue-1".
// The hidden flag is set before the entry reaches a roster, which lets a test start with a team
// that is already hidden.
QSharedPointer<data::RosterItem> team(const QString& name, bool hidden = false)
{
    auto entry = data::TeamEntry::newShared(name);
    entry->setFullName(name.section(QLatin1Char('/'), -1));
    entry->setIsHidden(hidden);
    return entry;
}

// "showMissed=0 outcomeIndex=1 ...": the named properties set in order on the list.
void apply(QObject* list, const QString& steps)
{
    // Steps run from left to right and later ones build on earlier ones, so their order is part of
    // a test case. An empty string gives no steps and leaves the list as it was.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = step.section(QLatin1Char('='), 0, 0);
        // A step without an equals sign, such as resetFilter, gets the value 0 here and its branch
        // below does not use it.
        const int value = step.section(QLatin1Char('='), 1).toInt();
        const QByteArray setter = "set" + name.left(1).toUpper().toLatin1() + name.mid(1).toLatin1();
        // The pair flags are no properties; their setters are plain methods.
        auto* journal = qobject_cast<data::ui::AbstractSqlJournal*>(list);
        // Pointers to members let one call site serve all six flags. They are declared on the base
        // class, so the same table works for the user's list and for a team's list.
        const QHash<QString, void (data::ui::AbstractSqlJournal::*)(bool)> pairs = {
            { "showIncoming", &data::ui::AbstractSqlJournal::setShowIncoming },
            { "showOutgoing", &data::ui::AbstractSqlJournal::setShowOutgoing },
            { "showMissed", &data::ui::AbstractSqlJournal::setShowMissed },
            { "showAccepted", &data::ui::AbstractSqlJournal::setShowAccepted },
            { "showInternal", &data::ui::AbstractSqlJournal::setShowInternal },
            { "showExternal", &data::ui::AbstractSqlJournal::setShowExternal },
        };
        // The pair flags are tried first, then resetFilter; what remains must be a declared
        // property. For an undeclared name setProperty() returns false, so a mistyped step fails
        // the test with its name. Names ending in "Index" are passed as integers, the others as
        // booleans.
        if (pairs.contains(name))
            (journal->*pairs.value(name))(value != 0);
        else if (name == QLatin1String("resetFilter"))
            journal->resetFilter();
        else
            QVERIFY2(list->setProperty(
                         name.toLatin1(), name.endsWith("Index") ? QVariant(value) : QVariant(value != 0)),
                qPrintable(name));
    }
}

// The string has one letter per switch, always in the same place, so a failed comparison shows
// which switch differs. With only accepted calls off it reads "IOMaNECVTSWF". The options showAll,
// showAllTeamCalls and excludedTeams are not part of it and need checks of their own.
QString flags(const AbstractFilterOptions& o)
{
    // Upper case: on.
    QString text;
    // The order here fixes the letter positions that the expected strings in the tests rely on; a
    // new switch changes each of those strings.
    const std::pair<char, bool> all[] = { { 'i', o.showIncoming }, { 'o', o.showOutgoing },
        { 'm', o.showMissed }, { 'a', o.showAccepted }, { 'n', o.showInternal }, { 'e', o.showExternal },
        { 'c', o.showCompletedElsewhere }, { 'v', o.showVoicemails }, { 't', o.showTransfered },
        { 's', o.showSystemCalls }, { 'w', o.showWhatsAppMessages }, { 'f', o.showFaxes } };
    for (auto [letter, on] : all)
        text += on ? QChar(letter).toUpper() : QChar(letter);
    return text;
}

} // namespace

// The call-history lists' filters: the pairs and their indices, the switches that cannot be
// turned off, the debounced re-query, the team filter beside the roster, and the stored options.
class TestJournalLists : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;

    // The list, the team filter and the roster are reached through the account each time, so a
    // test gets those of the account made for its own row.
    SqlJournal* journal() const { return m_account->journal(); }
    JournalFilterModel* teamFilter() const { return journal()->journalFilterModel(); }
    data::roster::RosterList* roster() const { return m_account->roster(); }

    // Gives the JSON object of the latest save. Without any save it gives an empty object, so a
    // test fails on its comparison and not by reading the last entry of an empty spy.
    QJsonObject lastSaved(const QSignalSpy& spy) const
    {
        return spy.isEmpty() ? QJsonObject() : spy.last().at(0).toJsonObject();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so switches set
    // in one row do not carry over to the next.
    void init()
    {
        m_account = data::Account::create();
        m_account->setName(QStringLiteral("users/user-1"));
    }

    // Runs after the test function has returned. The team lists built there are locals holding a
    // plain pointer to the account, and they are gone by the time the account is released.
    void cleanup() { m_account.reset(); }

    void newListsShowEverything()
    {
        TeamSqlJournal teamList(m_account.data());
        // A braced list needs elements of one type, hence the casts to the common base class.
        for (data::ui::AbstractSqlJournal* list : { static_cast<data::ui::AbstractSqlJournal*>(journal()),
                 static_cast<data::ui::AbstractSqlJournal*>(&teamList) }) {
            const AbstractFilterOptions o = list->filterOptions();
            QCOMPARE(flags(o), QStringLiteral("IOMANECVTSWF"));
            QVERIFY(o.showAll);
            QVERIFY(o.showAllTeamCalls);
            // Index 2 stands for both flags of a pair being on; 0 and 1 stand for one flag alone.
            QCOMPARE(list->outcomeIndex(), 2);
            QCOMPARE(list->directionIndex(), 2);
            QCOMPARE(list->typeIndex(), 2);
        }
    }

    // Each row starts from lists that show everything. The columns are the steps, the flag string
    // expected afterwards and whether the list then counts as unfiltered.
    void switches_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("showAll");

        QTest::newRow("missed only") << "outcomeIndex=1"
                                     << "IOMaNECVTSWF" << false;
        QTest::newRow("accepted only") << "outcomeIndex=0"
                                       << "IOmANECVTSWF" << false;
        // Index 0 first turns missed calls off; index 7 then turns both flags on, just as 2 would,
        // and showAll is true again.
        QTest::newRow("index 2 and above mean both") << "outcomeIndex=0 outcomeIndex=7"
                                                     << "IOMANECVTSWF" << true;
        // Index 1 leaves missed as the only outcome shown. Switching that off would leave a list
        // that can show nothing, so both flags come back on.
        QTest::newRow("the last flag of a pair off turns both on") << "outcomeIndex=1 showMissed=0"
                                                                   << "IOMANECVTSWF" << true;
        QTest::newRow("a pair flag off") << "showIncoming=0"
                                         << "iOMANECVTSWF" << false;
        // After the first step only outgoing is on. The second step removes the last flag of the
        // pair, which turns incoming back on as well.
        QTest::newRow("both of a pair off in turn") << "showIncoming=0 showOutgoing=0"
                                                    << "IOMANECVTSWF" << true;
        QTest::newRow("external only") << "typeIndex=1"
                                       << "IOMAnECVTSWF" << false;
        QTest::newRow("internal only") << "showExternal=0"
                                       << "IOMANeCVTSWF" << false;
        QTest::newRow("no system calls") << "showSystemCalls=0"
                                         << "IOMANECVTsWF" << false;
        QTest::newRow("no WhatsApp") << "showWhatsAppMessages=0"
                                     << "IOMANECVTSwF" << false;
        // The request is ignored and not kept as a filter, so showAll stays true too.
        QTest::newRow("voicemails cannot be hidden") << "showVoicemails=0"
                                                     << "IOMANECVTSWF" << true;
        QTest::newRow("faxes, transfers, elsewhere cannot be hidden")
            << "showFaxes=0 showTransfered=0 showCompletedElsewhere=0"
            << "IOMANECVTSWF" << true;
        // The value of showAll follows from the other switches. Clearing it filters nothing, so it
        // still reads true.
        QTest::newRow("showAll off changes no flag") << "showAll=0"
                                                     << "IOMANECVTSWF" << true;
        QTest::newRow("reset filter") << "outcomeIndex=1 directionIndex=0 typeIndex=0 showSystemCalls=0 "
                                         "showWhatsAppMessages=0 resetFilter"
                                      << "IOMANECVTSWF" << true;
        // Setting showAll to true does have an effect: it brings back the direction pair and the
        // system calls switched off just before.
        QTest::newRow("showAll on") << "directionIndex=1 showSystemCalls=0 showAll=1"
                                    << "IOMANECVTSWF" << true;
    }

    // The same steps on the user's list and on a team's list give the same switches.
    void switches()
    {
        QFETCH(QString, steps);
        QFETCH(QString, flags);
        QFETCH(bool, showAll);
        TeamSqlJournal teamList(m_account.data());
        for (data::ui::AbstractSqlJournal* list : { static_cast<data::ui::AbstractSqlJournal*>(journal()),
                 static_cast<data::ui::AbstractSqlJournal*>(&teamList) }) {
            apply(list, steps);
            // The fetched column named flags hides the helper function of that name, so the call
            // needs the leading scope operator.
            QCOMPARE(::flags(list->filterOptions()), flags);
            QCOMPARE(list->showAll(), showAll);
            // Reads the value again through the meta-object, the way a view does, so that getter
            // and property cannot drift apart.
            QCOMPARE(list->property("showAll").toBool(), showAll);
        }
    }

    void indicesFollowThePairs()
    {
        apply(journal(), "outcomeIndex=1 directionIndex=0 typeIndex=1");
        QCOMPARE(journal()->outcomeIndex(), 1);
        QCOMPARE(journal()->directionIndex(), 0);
        QCOMPARE(journal()->typeIndex(), 1);
        // Missed was the only outcome left on after index 1, so turning it off turns both on and
        // the index moves from 1 to 2.
        apply(journal(), "showMissed=0");
        QCOMPARE(journal()->outcomeIndex(), 2);
    }

    void forcedSwitchesStillAnnounce_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("voicemails") << QByteArray("showVoicemails");
        QTest::newRow("faxes") << QByteArray("showFaxes");
        QTest::newRow("transfers") << QByteArray("showTransfered");
        QTest::newRow("completed elsewhere") << QByteArray("showCompletedElsewhere");
    }

    // Setting the property succeeds, yet it still reads true. The signal has to come all the same,
    // so that a control that has already flipped itself learns to read the value again.
    void forcedSwitchesStillAnnounce()
    {
        QFETCH(QByteArray, property);
        QSignalSpy changed(journal(), &SqlJournal::filterOptionsChanged);
        QVERIFY(journal()->setProperty(property, false));
        QVERIFY(journal()->property(property).toBool());
        QVERIFY(!changed.isEmpty());
    }

    void burstsGiveOneQuery()
    {
        QSignalSpy query(journal(), &SqlJournal::resetQuery);
        QSignalSpy changed(journal(), &SqlJournal::queryChanged);
        // The index alternates between 0 and 1, starting from 2, so each of the ten calls is a
        // real change and none drops out as a repeat.
        for (int i = 0; i < 10; ++i)
            journal()->setOutcomeIndex(i % 2);
        journal()->setFilter(QStringLiteral("anna"));
        // The event loop has not run since the changes, so a delayed query cannot have been sent
        // yet. A count above 0 would mean that a setter queries at once.
        QCOMPARE(query.size(), 0);
        QTRY_COMPARE(query.size(), 1);
        // The extra wait gives a second, late query time to arrive; without it the count of 1
        // could simply have been read too early.
        QTest::qWait(150);
        QCOMPARE(query.size(), 1);
        QCOMPARE(changed.last().at(0).toBool(), true);
        // An explicit reset does not wait: the count rises to 2 without the event loop running.
        // Its queryChanged signal carries false, where the delayed query carried true.
        journal()->reset(false);
        QCOMPARE(query.size(), 2);
        QCOMPARE(changed.last().at(0).toBool(), false);
    }

    // The team filter follows the roster: visible teams at its start, teams added later, teams that
    // become hidden after they were added; the account's clean-up empties it.
    void teamFilterFollowsTheRoster()
    {
        // The tester watches the model through the whole test and reports any broken row or signal
        // rule as a failure, in addition to the checks below.
        QAbstractItemModelTester tester(teamFilter(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy initialized(teamFilter(), &JournalFilterModel::initialized);
        roster()->init({ team(kTeam1), team(QStringLiteral("queues/queue-9"), true), team(kTeam2) });
        QCOMPARE(initialized.size(), 1);
        // Reads the rows afresh on each call, so the same helper shows the filter before and after
        // each roster change.
        const auto ids = [this] {
            QStringList names;
            for (int row = 0; row < teamFilter()->rowCount(); ++row)
                names << teamFilter()->index(row).data(JournalFilterModel::TeamIdRole).toString();
            return names;
        };
        QCOMPARE(ids(), (QStringList { kTeam1, kTeam2 }));
        QCOMPARE(
            teamFilter()->index(0).data(JournalFilterModel::TeamNameRole).toString(), QString("queue-1"));
        // A team starts checked, so its calls are shown until someone unchecks it.
        QCOMPARE(teamFilter()->index(0).data(JournalFilterModel::TeamCheckedRole).toBool(), true);
        // The rows answer to the filter's own roles only; a view that relies on the display role
        // would get nothing.
        QVERIFY(!teamFilter()->index(0).data(Qt::DisplayRole).isValid());

        const QSharedPointer<data::RosterItem> third = team(kTeam3);
        roster()->addItem(third);
        QCOMPARE(ids(), (QStringList { kTeam1, kTeam2, kTeam3 }));
        // Created after the third team was added, so that the count covers the renaming alone.
        QSignalSpy changed(teamFilter(), &QAbstractItemModel::dataChanged);
        third->setFullName(QStringLiteral("Hotline"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(
            teamFilter()->index(2).data(JournalFilterModel::TeamNameRole).toString(), QString("Hotline"));
        // Hiding a team takes its row out of the filter, and the rows before it keep their order.
        third->setIsHidden(true);
        QCOMPARE(ids(), (QStringList { kTeam1, kTeam2 }));

        Q_EMIT m_account->clearData();
        QCOMPARE(teamFilter()->rowCount(), 0);
    }

    void noTeamsStoresTheFlagsAlone()
    {
        QSignalSpy saved(journal(), &SqlJournal::saveToDb);
        roster()->init({});
        journal()->setOutcomeIndex(1);
        // With no teams there is none to exclude, so this stays true even though the outcome
        // filter is active.
        QVERIFY(journal()->showAllTeamCalls());
        const QJsonObject json = lastSaved(saved);
        // One key for each of the twelve switches and none for a team. The save is read without
        // running the event loop, so it is not delayed the way the query is.
        QCOMPARE(json.size(), 12);
        QCOMPARE(json.value("showAccepted"), QJsonValue(false));
        QCOMPARE(json.value("showMissed"), QJsonValue(true));
    }

    void uncheckedTeamIsExcluded()
    {
        roster()->init({ team(kTeam1), team(kTeam2), team(kTeam3) });
        // Created after the roster is filled, so an object found here comes from a change to the
        // filter.
        QSignalSpy saved(journal(), &SqlJournal::saveToDb);
        journal()->updateTeamEntry(kTeam2, false);
        QVERIFY(!journal()->showAllTeamCalls());
        QVERIFY(!journal()->showAll());
        QCOMPARE(journal()->filterOptions().excludedTeams, QStringList { kTeam2 });
        QJsonObject json = lastSaved(saved);
        QCOMPARE(json.value(kTeam2), QJsonValue(false));
        QCOMPARE(json.value(kTeam1), QJsonValue(true));
        // Checked teams are stored as well as unchecked ones: 12 switches and 3 teams make 15
        // keys.
        QCOMPARE(json.size(), 15);

        QSignalSpy query(journal(), &SqlJournal::resetQuery);
        // A reset reaches the team filter too: it checks the second team again, saves that as true
        // and asks for a new query, which comes with the usual delay.
        journal()->resetFilter();
        QVERIFY(journal()->showAllTeamCalls());
        QVERIFY(journal()->showAll());
        QVERIFY(journal()->filterOptions().excludedTeams.isEmpty());
        QCOMPARE(teamFilter()->index(1).data(JournalFilterModel::TeamCheckedRole).toBool(), true);
        QCOMPARE(lastSaved(saved).value(kTeam2), QJsonValue(true));
        QTRY_COMPARE(query.size(), 1);

        // Checking the last unchecked team again shows every team's calls.
        journal()->updateTeamEntry(kTeam1, false);
        // With teams 1 and 3 unchecked, checking team 1 again leaves only team 3 excluded;
        // checking team 3 as well empties the list and makes showAll true.
        journal()->updateTeamEntry(kTeam3, false);
        journal()->updateTeamEntry(kTeam1, true);
        QCOMPARE(journal()->filterOptions().excludedTeams, QStringList { kTeam3 });
        journal()->updateTeamEntry(kTeam3, true);
        QVERIFY(journal()->showAllTeamCalls());
        QVERIFY(journal()->showAll());
        QVERIFY(journal()->filterOptions().excludedTeams.isEmpty());
    }

    // What one list hands out, a new list takes back to the same switches.
    void optionsRoundTrip_data()
    {
        // The steps are applied to the user's list and to a team's list; the unchecked teams only
        // to the user's list.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("unchecked");

        QTest::newRow("everything") << "" << QStringList {};
        QTest::newRow("missed incoming external")
            << "outcomeIndex=1 directionIndex=0 typeIndex=1" << QStringList {};
        QTest::newRow("accepted outgoing internal")
            << "outcomeIndex=0 directionIndex=1 typeIndex=0" << QStringList {};
        QTest::newRow("no system calls, no WhatsApp, one team")
            << "showSystemCalls=0 showWhatsAppMessages=0" << QStringList { kTeam2 };
        QTest::newRow("two teams") << "" << QStringList { kTeam1, kTeam3 };
    }

    void optionsRoundTrip()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, unchecked);
        // The teams must be in the roster before they are unchecked, and in the second account's
        // roster before the options are restored, because names without a team are ignored.
        roster()->init({ team(kTeam1), team(kTeam2), team(kTeam3) });
        QSignalSpy saved(journal(), &SqlJournal::saveToDb);
        apply(journal(), steps);
        for (const QString& name : unchecked)
            journal()->updateTeamEntry(name, false);
        // A row without steps or unchecked teams changes nothing and so would save nothing.
        // Sending the signal by hand makes the list save in every row.
        Q_EMIT journal()->filterOptionsChanged();
        // Through the text the settings store keeps.
        const QJsonObject json = QJsonDocument::fromJson(QJsonDocument(lastSaved(saved)).toJson()).object();

        // A second account with its own lists, so that equal switches can only have come through
        // the JSON.
        const QSharedPointer<data::Account> other = data::Account::create();
        other->roster()->init({ team(kTeam1), team(kTeam2), team(kTeam3) });
        other->journal()->initFilterOptions(json);
        const AbstractFilterOptions restored = other->journal()->filterOptions();
        const AbstractFilterOptions original = journal()->filterOptions();
        QCOMPARE(flags(restored), flags(original));
        QCOMPARE(restored.showAll, original.showAll);
        QCOMPARE(restored.showAllTeamCalls, original.showAllTeamCalls);
        QCOMPARE(restored.excludedTeams, original.excludedTeams);
        QCOMPARE(other->journal()->outcomeIndex(), journal()->outcomeIndex());

        // The same trip for a team's list, which hands its object straight to the new list without
        // going through text.
        TeamSqlJournal teamList(m_account.data());
        QSignalSpy teamSaved(&teamList, &TeamSqlJournal::saveToDb);
        apply(&teamList, steps);
        Q_EMIT teamList.filterOptionsChanged();
        TeamSqlJournal otherTeamList(other.data());
        otherTeamList.initFilterOptions(lastSaved(teamSaved));
        QCOMPARE(flags(otherTeamList.filterOptions()), flags(teamList.filterOptions()));
        QCOMPARE(otherTeamList.showAll(), teamList.showAll());
    }

    // A stored pair is restored whatever the list showed before.
    void restorePairs_data()
    {
        // The columns are the outcome index set beforehand, the stored object and the index
        // expected after restoring it.
        QTest::addColumn<int>("before");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("outcomeIndex");

        QTest::newRow("missed from both")
            << 2 << QByteArray(R"({"showAccepted":false,"showMissed":true})") << 1;
        // The stored pair has to be applied as a whole. Through the single setters, turning
        // accepted off would remove the last flag and turn both on; missed is then already on, and
        // the index would end at 2 instead of 1.
        QTest::newRow("missed from accepted")
            << 0 << QByteArray(R"({"showAccepted":false,"showMissed":true})") << 1;
        QTest::newRow("accepted from missed")
            << 1 << QByteArray(R"({"showAccepted":true,"showMissed":false})") << 0;
        // Stored data follows the same rule as the setters: a pair cannot be off as a whole, so
        // index 1 becomes 2.
        QTest::newRow("both off is both")
            << 1 << QByteArray(R"({"showAccepted":false,"showMissed":false})") << 2;
        QTest::newRow("a missing key keeps the flag") << 1 << QByteArray(R"({"showSystemCalls":false})") << 1;
        // Only missed is stored, as off; accepted keeps its earlier value of on, which gives index
        // 0.
        QTest::newRow("half a pair") << 2 << QByteArray(R"({"showMissed":false})") << 0;
        // The text "yes" counts as false, so accepted goes off and missed stays on, which gives
        // index 1.
        QTest::newRow("a value that is no bool is false")
            << 2 << QByteArray(R"({"showAccepted":"yes"})") << 1;
    }

    void restorePairs()
    {
        QFETCH(int, before);
        QFETCH(QByteArray, json);
        QFETCH(int, outcomeIndex);
        TeamSqlJournal teamList(m_account.data());
        for (data::ui::AbstractSqlJournal* list : { static_cast<data::ui::AbstractSqlJournal*>(journal()),
                 static_cast<data::ui::AbstractSqlJournal*>(&teamList) }) {
            list->setOutcomeIndex(before);
            list->initFilterOptions(QJsonDocument::fromJson(json).object());
            QCOMPARE(list->outcomeIndex(), outcomeIndex);
        }
    }

    void teamListEmptyObjectResets()
    {
        TeamSqlJournal teamList(m_account.data());
        teamList.setTeamName(kTeam1);
        apply(&teamList, "outcomeIndex=1 showSystemCalls=0");
        teamList.setFilter(QStringLiteral("anna"));
        // An empty object puts the switches back and clears the search text, but the team name
        // stays, since it says whose calls the list shows.
        teamList.initFilterOptions(QJsonObject());
        QCOMPARE(flags(teamList.filterOptions()), QStringLiteral("IOMANECVTSWF"));
        QVERIFY(teamList.showAll());
        QCOMPARE(teamList.filter(), QString());
        QCOMPARE(teamList.teamName(), kTeam1);
    }

    // Team members name teams of the team filter; others, and team members in a team's list, are
    // ignored.
    void unknownTeamsAreIgnored()
    {
        roster()->init({ team(kTeam1) });
        // No switch is stored here, only team names, one of which is not in the roster.
        const QJsonObject json { { kTeam1, false }, { QStringLiteral("queues/queue-9"), false } };
        // The view's switch learns the restored value.
        QSignalSpy changed(teamFilter(), &QAbstractItemModel::dataChanged);
        journal()->initFilterOptions(json);
        QCOMPARE(journal()->filterOptions().excludedTeams, QStringList { kTeam1 });
        // Exactly one row is announced: the known team's, whose check mark has changed.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(teamFilter()->index(0).data(JournalFilterModel::TeamCheckedRole).toBool(), false);

        TeamSqlJournal teamList(m_account.data());
        teamList.initFilterOptions(json);
        QVERIFY(teamList.filterOptions().excludedTeams.isEmpty());
        QVERIFY(teamList.showAll());
    }
};

// The test class is declared in this source file, so the moc output included below is needed for
// its slots to be found.
QTEST_MAIN(TestJournalLists)
#include "tst_journallists.moc"
