// The journal controller's own state on a local client database, offline: the selection and the
// presence it watches, the quick filter, the details tab and the lists' filters in the settings,
// the counters of the selected team, the events it follows, the main window requests of opening
// an entry, and its icon and colour tables.
#include "data/chat/Conversation.h"
#include "data/journal/NoteSymbolList.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterList.h"
#include "data/sqlmodel/JournalFilterModel.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/sqlmodel/TeamSqlJournal.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "service/journal/JournalService.h"
#include "service/store/JournalStore.h"
#include "service/store/WhatsappStore.h"
#include "support/ServiceStack.h"
#include "ui/journal/JournalController.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"

#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QSqlRecord>

using data::Account;
using data::JournalAnnotation;
using Type = data::JournalEntry::JournalType;

namespace {

// No simulator: the address is only the fixture's test host name.
constexpr int hostNumber = 144;
// Both the signed-in account and the callee or caller of most entries below, so it also turns up
// in the sets of watched names.
const QString kAccount = QStringLiteral("users/user-7");
const QString kTeamA = QStringLiteral("queues/queue-7");
const QString kTeamB = QStringLiteral("queues/queue-8");
// The settings keys are spelled out here, so the tests read and write the stored values directly
// and don't depend on the controller for the key.
const QString kPredicateKey = QStringLiteral("journal~filterPredicate");
const QString kFilterKey = QStringLiteral("journal~filterOptions");

// The name ties a number to its entry: entryOf() writes it, the tests look it up, and the QML
// expressions further down spell it out as 'events/event-1', so the format must stay the same in
// both places.
QString ev(int number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

// One call as a plain aggregate, so that a row of the fixture can be written in braces. Trailing
// fields may be left out: { 2, source, target } is an inbound call without a phone number and with
// result 1.
struct Call
{
    int number;
    QString source;
    QString target;
    QString phone = QString();
    // The counters show what the values mean to the filter: under "accepted calls only" team B
    // keeps entry 5 with result 1 and loses entry 4 with result 2.
    int result = 1;
    bool inbound = true;
};

// Name, record and timestamp all derive from the number, so entries with different numbers never
// clash and a higher number is a later call. No handled time is set; the counter tests rely on
// these entries being unread.
data::JournalEntryPtr entryOf(const Call& call)
{
    auto entry = data::JournalEntry::newShared();
    entry->setName(ev(call.number));
    entry->setSource(call.source);
    entry->setTarget(call.target);
    entry->setNumber(call.phone);
    entry->setResult(call.result);
    entry->setInbound(call.inbound);
    entry->setAnnotatable(true);
    entry->setRecord(QStringLiteral("pcrs/c%1/1").arg(call.number));
    // One second apart: entry 8 gets 1700000008 and entry 6 gets 1700000006. lastCallsOfANumber()
    // depends on this order.
    entry->setTimestamp(1700000000 + call.number);
    return entry;
}

// An unread message to a team. The name has the same form as that of a call, so the number passed
// in has to stay clear of the calls' numbers; the fixture takes 901.
data::WhatsappEntryPtr message(const QString& name, const QString& team)
{
    auto entry = data::WhatsappEntry::newShared();
    entry->setName(name);
    entry->setSource(team + "/whatsapp");
    entry->setTarget(team);
    entry->setTime(QDateTime::fromSecsSinceEpoch(1700000500));
    entry->setNumber(QStringLiteral("+4930999"));
    entry->setWamid("wamid." + name);
    entry->setBody(QString::fromUtf8(QJsonDocument(QJsonObject { { "msg", "Hello" } }).toJson()));
    return entry;
}

} // namespace

// All slots share one stack, one database and one controller, and Qt Test runs them in the order
// of declaration. A slot therefore puts back what later ones depend on: the empty quick filter,
// the list filters, the details tab, the disconnected state and the light theme. Entries added on
// the way stay in the store.
class TestJournalControllerState : public QObject
{
    Q_OBJECT

private:
    // Built in initTestCase() and ended in cleanupTestCase(). The raw pointers below are never
    // deleted by this class and must not be used once the stack is gone.
    std::unique_ptr<ServiceStack> f;
    ui::JournalController* controller = nullptr;
    service::store::JournalStore* store = nullptr;
    service::store::WhatsappStore* whatsapp = nullptr;
    ui::MainFormController* mainForm = nullptr;
    ui::QuveraTheme* theme = nullptr;
    // Shared references to services of the stack, fetched once the services run and given back
    // before the stack ends.
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<service::ContactService> contacts;

    // Asked for at each use instead of being kept, so the tests work on whatever list the account
    // and the controller hold at that moment.
    data::ui::SqlJournal* list() const { return f->account()->journal(); }
    data::ui::TeamSqlJournal* teamList() const { return controller->currentTeamJournal(); }

    // The names watched for the details view.
    QSet<QString> detailsSubs() const
    {
        // A set, because neither the order of the subscriptions nor a name that occurs twice
        // matters to the comparisons.
        QSet<QString> names;
        for (const service::ContactService::SubEntry& entry : contacts->subscriptions()) {
            // The contact service keeps the source with each subscription; those made for other
            // sources are left out, so they can't disturb the expected sets.
            if (entry.source == service::ContactService::JournalDetails)
                names.insert(entry.name);
        }
        return names;
    }

    // The unread counters are read from this item. It is found only for teams that initTestCase()
    // put into the roster, and the callers use the result without a null check.
    QSharedPointer<data::RosterItem> team(const QString& name) const
    {
        return f->account()->roster()->findItem(name);
    }

private Q_SLOTS:
    // The order matters: stores and stack first, then the controller with its registry, then the
    // start of the services, and the rows last. If a QVERIFY fails here, Qt Test runs none of the
    // test functions.
    void initTestCase()
    {
        // The two stores are created here and not inside the list of services, because the tests
        // need the pointers to write and read rows past the controller.
        store = new service::store::JournalStore;
        whatsapp = new service::store::WhatsappStore;
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { store, 100 }, { whatsapp, 100 }, { new service::JournalService, 99 } },
            false);
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        QVERIFY(f->startServices(kAccount, [this] {
            // The window's controller only carries its requests here; the theme reads its choice.
            mainForm = new ui::MainFormController;
            f->registry.add(mainForm);
            // The theme is registered, given its registry and initialised before the journal
            // controller's initController(), so both the window's controller and the theme can
            // already be found in the registry when that runs.
            theme = new ui::QuveraTheme;
            f->registry.add(theme);
            theme->setRegistry(&f->registry);
            theme->initController();
            controller->initController();
        }));
        // Fetched only after startServices() has succeeded; the lambda above has run by then, too.
        settings = f->registry.get<service::SettingsStore>();
        contacts = f->registry.get<service::ContactService>();
        // Without these items the teams' counters would have no place to go, and team() would find
        // nothing.
        f->account()->roster()->addItem(data::TeamEntry::newShared(kTeamA));
        f->account()->roster()->addItem(data::TeamEntry::newShared(kTeamB));
        // Takes the delay out of the lists' re-query. The tests compare filters and counters
        // directly after a change, without waiting, and would otherwise see the former state.
        list()->invalidationTimer()->setInterval(0);
        teamList()->invalidationTimer()->setInterval(0);
        // Entries 1, 2, 7 and 8 go to the account, 3 to team A, 4 and 5 to team B, and 6 is the
        // one outgoing call. The number +4930111 belongs to 1, 3, 6, 7 and 8, so its last three
        // calls are 8, 7 and 6. Changing a row here changes the expected counters and lists below.
        QVERIFY(store->writeJournalEntries({
            entryOf({ 1, "trunks/trunk-1", kAccount, "+4930111" }),
            entryOf({ 2, "users/user-5", kAccount }),
            entryOf({ 3, "trunks/trunk-1", kTeamA, "+4930111", 2 }),
            entryOf({ 4, "trunks/trunk-1", kTeamB, "+4930222", 2 }),
            entryOf({ 5, "trunks/trunk-1", kTeamB, "+4930222", 1 }),
            entryOf({ 6, kAccount, "trunks/trunk-1", "+4930111", 1, false }),
            entryOf({ 7, "trunks/trunk-1", kAccount, "+4930111" }),
            entryOf({ 8, "trunks/trunk-1", kAccount, "+4930111" }),
        }));
        // The single message goes to team B, hence one unread message there and none for team A.
        QVERIFY(whatsapp->writeWhatsappEntries({ message(ev(901), kTeamB) }));
    }

    void cleanupTestCase()
    {
        // The test's own references go first, so that the stack is not taken down while this class
        // still holds two of its services.
        contacts.reset();
        settings.reset();
        f.reset();
    }

    // The dock badge counts the unread history besides the unread chat messages.
    void badgeCountsTheUnreadHistory()
    {
        // Created only now, with the calls already in the store: the badge has to be right from
        // initController() on, as no later change would correct it before the comparison.
        auto* toasts = new ui::ToastController;
        f->registry.add(toasts);
        toasts->setRegistry(&f->registry);
        toasts->initController();
        const int unread = store->allUnreadJournalEntries();
        // With no unread entry the sum below would also match a badge that ignores the history.
        QVERIFY(unread > 0);
        QCOMPARE(toasts->badgeCount(), f->account()->conversation()->unreadMessagesSum() + unread);
    }

    // Every select announces the opening; the selection, the services and the watched people
    // change only for another entry that the store knows.
    void selectEntry_data()
    {
        // "before" is selected ahead of the spies and gives each row its own starting point,
        // whatever the previous row left selected.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QSet<QString>>("watched");
        // Entry 1 comes from a trunk and would have only the account watched; user-5 in the
        // expected set shows that the watch really moved on to entry 2.
        QTest::newRow("another entry")
            << ev(1) << ev(2) << ev(2) << 1 << QSet<QString> { "users/user-5", kAccount };
        QTest::newRow("the same entry: nothing but the opening")
            << ev(2) << ev(2) << ev(2) << 0 << QSet<QString> { "users/user-5", kAccount };
        // No entry means no people to replace the former ones, so the names of entry 2 are still
        // watched although the selection is empty.
        QTest::newRow("an unknown name empties the selection, the watch stays")
            << ev(2) << ev(999) << QString() << 1 << QSet<QString> { "users/user-5", kAccount };
    }

    void selectEntry()
    {
        QFETCH(QString, before);
        QFETCH(QString, name);
        QFETCH(QString, selected);
        QFETCH(int, changes);
        QFETCH(QSet<QString>, watched);
        controller->selectEntry(before);
        // The spies are made after the first select, so they count the second one alone.
        QSignalSpy opened(controller, &ui::JournalController::changeEntry);
        QSignalSpy changed(controller, &ui::JournalController::selectedEntryChanged);
        QSignalSpy serviceChanged(f->registry.get<service::JournalService>().data(),
            &service::JournalService::selectedEntryChanged);
        controller->selectEntry(name);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(changed.size(), changes);
        // The controller's selection and the journal service's must move together: for the same
        // entry neither reports a change, otherwise each reports one.
        QCOMPARE(serviceChanged.size(), changes);
        // An empty selection is a null entry; it is compared as an empty name, which is what the
        // row with the unknown name expects.
        QCOMPARE(controller->selectedEntry() ? controller->selectedEntry()->name() : QString(), selected);
        QCOMPARE(detailsSubs(), watched);
    }

    // The people of the details: the caller unless an extension or a trunk, the callee, and the
    // authors of the notes. Closing the details forgets them.
    void watchedPeople_data()
    {
        // The numbers from 20 on lie above those of the fixture, so each row writes a fresh entry.
        // These entries carry no phone number and therefore don't show up among the last calls of
        // +4930111.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("authors");
        QTest::addColumn<QSet<QString>>("watched");
        QTest::newRow("a colleague calls the user") << 20 << "users/user-5" << kAccount << QStringList()
                                                    << QSet<QString> { "users/user-5", kAccount };
        // The extension that calls is left out. The callee and both authors remain, so three names
        // are watched.
        QTest::newRow("a system call: the callee and the note authors")
            << 21 << "extensions/unknown" << kAccount << QStringList { "users/user-9", "users/user-5" }
            << QSet<QString> { kAccount, "users/user-9", "users/user-5" };
        // The trunk as the caller is dropped, and the callee queues/queue-7/agents/agent-3 is
        // watched as agents/agent-3, without the part that names the team.
        QTest::newRow("from outside to an agent of a team")
            << 22 << "trunks/trunk-1" << kTeamA + "/agents/agent-3" << QStringList()
            << QSet<QString> { "agents/agent-3" };
        // A trunk is left out only as the caller; as the callee it is watched. The author is also
        // the caller here and still counts once.
        QTest::newRow("to the outside") << 23 << kAccount << "trunks/trunk-2" << QStringList { kAccount }
                                        << QSet<QString> { kAccount, "trunks/trunk-2" };
    }

    void watchedPeople()
    {
        QFETCH(int, number);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QStringList, authors);
        QFETCH(QSet<QString>, watched);
        // The entry has to be in the store before its notes can be appended to it.
        QVERIFY(store->writeJournalEntries({ entryOf({ number, source, target }) }));
        QList<data::JournalAnnotationPtr> notes;
        for (const QString& author : authors) {
            auto note = JournalAnnotation::newShared(data::Contact::newShared(author));
            note->setText(QStringLiteral("a note"));
            // The size of the list before the note is added serves as its index, which keeps the
            // ids apart: entry 21 gets note-21-0 and note-21-1.
            note->setEventId(QStringLiteral("events/note-%1-%2").arg(number).arg(notes.size()));
            note->setSymbol(JournalAnnotation::Note);
            notes << note;
        }
        // Done before the entry is selected, so that the authors are already known when the
        // watched names are collected.
        QVERIFY(store->appendNotes(ev(number), notes, false));
        controller->selectEntry(ev(number));
        // An unknown name would leave the watch as it was, so the set below says something about
        // this entry only if it was found.
        QVERIFY(controller->selectedEntry());
        QCOMPARE(detailsSubs(), watched);
        // Besides being tested, this leaves an empty watch for the next row.
        controller->onJournalDetailsClosed();
        QCOMPARE(detailsSubs(), QSet<QString>());
    }

    // The quick filter is stored while set and deleted when emptied, so that the next start shows
    // no filter; each change announces new counters.
    void quickFilterInTheSettings_data()
    {
        // The last row expects no key at all, which is more than an empty value under the key.
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a note symbol") << "type:clock" << true;
        QTest::newRow("unread") << "type:unread" << true;
        QTest::newRow("none deletes the setting") << "" << false;
    }

    void quickFilterInTheSettings()
    {
        QFETCH(QString, predicate);
        QFETCH(bool, stored);
        // A predicate that none of the rows uses: every row is then a real change, and the row
        // with the empty predicate has a stored setting to delete.
        controller->setSelectedPredicate(QStringLiteral("type:check"));
        QSignalSpy changed(controller, &ui::JournalController::selectedPredicateChanged);
        QSignalSpy counters(controller, &ui::JournalController::unreadEntriesChanged);
        controller->setSelectedPredicate(predicate);
        QCOMPARE(changed.size(), 1);
        // At least one, not exactly one: the counters may be announced more than once for a single
        // change, while the predicate itself may not.
        QVERIFY(counters.size() >= 1);
        QCOMPARE(settings->keyExists(kPredicateKey), stored);
        QCOMPARE(store->selectedPredicate(), predicate);
        // The same predicate again must stay silent, so the count is still 1.
        controller->setSelectedPredicate(predicate);
        QCOMPARE(changed.size(), 1);

        // A restart: the predicate comes from the settings.
        store->setSelectedPredicate(QStringLiteral("type:question"));
        controller->onStoreReady();
        QCOMPARE(controller->selectedPredicate(), predicate);
        // Emptied again, so that the lists and counters of the later tests are not narrowed by a
        // quick filter.
        controller->setSelectedPredicate(QString());
    }

    void detailsTabInTheSettings()
    {
        QSignalSpy changed(controller, &ui::JournalController::journalDetailsTabIdxChanged);
        controller->setJournalDetailsTabIdx(2);
        // The second call with the same index must not be announced.
        controller->setJournalDetailsTabIdx(2);
        QCOMPARE(changed.size(), 1);
        // The fallback 0 differs from the expected 2, so a missing setting can't pass for a stored
        // one.
        QCOMPARE(settings->getValueAs<int>(QStringLiteral("journal~journalDetailsTabIdx"), 0), 2);
        controller->setJournalDetailsTabIdx(0);
        // Written past the controller, which still stands at 0; the 1 read afterwards can only
        // come from the settings.
        settings->setInt(QStringLiteral("journal~journalDetailsTabIdx"), 1);
        controller->onStoreReady();
        QCOMPARE(controller->journalDetailsTabIdx(), 1);
        controller->setJournalDetailsTabIdx(0);
    }

    // The account list's filter goes to the settings at every change and comes back from them;
    // members the object lacks keep their switches, and a pair never ends with both off.
    void listFilterThroughTheSettings_data()
    {
        // Each index stands for a pair of switches: 0 is the first alone, 1 the second alone and 2
        // both. For the outcome that is accepted, missed and both.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("type");
        // showAccepted is off and showMissed on, which gives outcome 1. Direction and type are not
        // mentioned and stay at 2.
        QTest::newRow("missed only") << QByteArray(R"({"showAccepted": false, "showMissed": true})") << 1 << 2
                                     << 2;
        QTest::newRow("nothing stored") << QByteArray("{}") << 2 << 2 << 2;
        // With both switches off the list could never show a row, so the pair falls back to both
        // on, index 2.
        QTest::newRow("both directions off show both")
            << QByteArray(R"({"showIncoming": false, "showOutgoing": false})") << 2 << 2 << 2;
        QTest::newRow("outgoing only") << QByteArray(R"({"showIncoming": false})") << 2 << 1 << 2;
        // The text "yes" is no boolean and switches showInternal off, which leaves the other half
        // of the pair: type 1.
        QTest::newRow("no boolean reads as off") << QByteArray(R"({"showInternal": "yes"})") << 2 << 2 << 1;
    }

    void listFilterThroughTheSettings()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, outcome);
        QFETCH(int, direction);
        QFETCH(int, type);
        // Members missing from the stored object keep their current switches, so without the reset
        // a row would inherit the filter of the row before it.
        list()->resetFilter();
        QVERIFY(settings->setJsonObject(kFilterKey, QJsonDocument::fromJson(stored).object()));
        // The stored filter is read when the list's team filter knows the teams.
        emit list()->journalFilterModel()->initialized();
        QCOMPARE(list()->outcomeIndex(), outcome);
        QCOMPARE(list()->directionIndex(), direction);
        QCOMPARE(list()->typeIndex(), type);

        // A change is stored at once and announces new counters.
        QSignalSpy counters(controller, &ui::JournalController::unreadEntriesChanged);
        // No row above ends with outcome 0, so this is a change in each of them.
        list()->setOutcomeIndex(0);
        QVERIFY(counters.size() >= 1);
        const QJsonObject json = settings->getValueAsJson(kFilterKey);
        QCOMPARE(json.value("showAccepted"), QJsonValue(true));
        // Index 0 shows accepted calls alone, so the stored pair must read true and false,
        // whatever the row had put there before.
        QCOMPARE(json.value("showMissed"), QJsonValue(false));
        // Twelve switches and one per team of the team filter.
        QCOMPARE(json.size(), 12 + list()->journalFilterModel()->rowCount());
        list()->resetFilter();
    }

    // The shown team's roster item counts its unread calls and messages under the team list's
    // filter; after another team is shown only that team's item follows.
    void countersOfTheShownTeam()
    {
        // Team A has entry 3 and no message. Team B has entries 4 and 5 and the one message, hence
        // 1 and 0 against 2 and 1.
        controller->showTeamJournal(kTeamA);
        QCOMPARE(team(kTeamA)->unreadCalls(), 1);
        QCOMPARE(team(kTeamA)->unreadMessages(), 0);
        controller->showTeamJournal(kTeamB);
        QCOMPARE(team(kTeamB)->unreadCalls(), 2);
        QCOMPARE(team(kTeamB)->unreadMessages(), 1);

        // A count that the fixture can't produce, used as a marker: if anything still wrote to the
        // item of the team no longer shown, the 99 would be gone.
        team(kTeamA)->setUnreadCalls(99);
        team(kTeamA)->setUnreadMessages(99);
        teamList()->setOutcomeIndex(0); // accepted calls only
        // Entry 4 with result 2 is filtered out and entry 5 with result 1 remains, so the counter
        // drops from 2 to 1.
        QCOMPARE(team(kTeamB)->unreadCalls(), 1);
        QCOMPARE(team(kTeamA)->unreadCalls(), 99);
        // Marks the one call still counted as handled, directly in the store.
        store->updateHandledByEventId(ev(5), 1700001000);
        // The write went past the controller, so its signal is emitted by hand to have the
        // counters worked out again.
        Q_EMIT controller->unreadEntriesChanged();
        QCOMPARE(team(kTeamB)->unreadCalls(), 0);
        QCOMPARE(team(kTeamA)->unreadCalls(), 99);
        QCOMPARE(team(kTeamA)->unreadMessages(), 99);
        // Shows both outcomes again; the filter of the team list would otherwise carry over to the
        // tests that follow.
        teamList()->setOutcomeIndex(2);
    }

    // Journal events re-query the team's list, but not while the account catches up.
    void eventsWhileSyncing_data()
    {
        // The state travels as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("resets");
        // The events of the catch-up are not worth a query each, so no reset is expected in this
        // state; the other two expect exactly one.
        QTest::newRow("syncing") << int(Account::ConnectionSyncing) << 0;
        QTest::newRow("fast-forward") << int(Account::ConnectionFastForward) << 1;
        QTest::newRow("offline") << int(Account::ConnectionDisconnected) << 1;
    }

    void eventsWhileSyncing()
    {
        QFETCH(int, state);
        QFETCH(int, resets);
        controller->showTeamJournal(kTeamA);
        f->account()->setConnectionState(Account::ConnectionStateEnum(state));
        // Made after the team is shown and the state is set, so that only the resets caused by the
        // events are counted.
        QSignalSpy reset(teamList(), &data::ui::SqlJournal::resetQuery);
        // An empty event is enough: its content plays no part in the expected count, only the
        // state of the account does.
        controller->onJournalEvents({ qv::proto::event::Event() });
        QCOMPARE(reset.size(), resets);
        f->account()->setConnectionState(Account::ConnectionDisconnected);
    }

    // Opening details brings the window up and shows the entry; without a name, the list.
    void openDetails_data()
    {
        // Both rows pass the same view. With a name it becomes the current view; without one it is
        // ignored.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("details");
        QTest::newRow("an entry") << ev(1) << "JournalDetailsView" << true;
        QTest::newRow("no name opens the list") << QString() << "JournalDetailsView" << false;
    }

    void openDetails()
    {
        QFETCH(QString, name);
        QFETCH(QString, view);
        QFETCH(bool, details);
        // Starts from a view other than the requested one, so that a switch can be told from no
        // switch.
        mainForm->setCurrentView(QStringLiteral("RosterView"));
        QSignalSpy shown(mainForm, &ui::MainFormController::showMainForm);
        QSignalSpy journal(mainForm, &ui::MainFormController::openJournal);
        QSignalSpy opened(mainForm, &ui::MainFormController::openJournalDetails);
        // The last argument is handed on: it comes out again as the first argument of
        // openJournalDetails.
        controller->doOpenDetails(name, view, true);
        // The window is brought up in both cases; only what follows differs, and exactly one of
        // the two journal signals is emitted.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(journal.size(), details ? 0 : 1);
        QCOMPARE(opened.size(), details ? 1 : 0);
        QCOMPARE(mainForm->currentView(), details ? view : QStringLiteral("RosterView"));
        if (details) {
            QCOMPARE(opened.at(0).at(0).toBool(), true);
            // The entry is also selected on the way, so the details view finds it in the
            // controller.
            QCOMPARE(controller->selectedEntry()->name(), name);
        }
    }

    // The views emit the requests themselves, with the arguments QML has (numbers for symbols, a
    // missing target).
    void requestsFromTheViews_data()
    {
        // The signal is kept as the text that SIGNAL() produces, because QSignalSpy can look a
        // signal up by that text and a table can't hold member pointers of different types in one
        // column.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // QML passes the plain number 3, which has to arrive as the symbol Clock.
        QTest::newRow("note with a symbol number")
            << "JournalController.doSendJournalNote('events/event-1', 'call back', 3)"
            << QByteArray(SIGNAL(doSendJournalNote(QString, QString, data::JournalAnnotation::NoteSymbol)))
            << QVariantList { ev(1), "call back", int(JournalAnnotation::Clock) };
        QTest::newRow("label") << "JournalController.doSendJournalLabel('events/event-1', 'Topic', 'billing')"
                               << QByteArray(SIGNAL(doSendJournalLabel(QString, QString, QString)))
                               << QVariantList { ev(1), "Topic", "billing" };
        QTest::newRow("label removed")
            << "JournalController.doRemoveJournalLabel('events/event-1', 'Topic')"
            << QByteArray(SIGNAL(doRemoveJournalLabel(QString, QString))) << QVariantList { ev(1), "Topic" };
        QTest::newRow("read mark") << "JournalController.toggleHandled('events/event-1', false)"
                                   << QByteArray(SIGNAL(toggleHandled(QString, bool)))
                                   << QVariantList { ev(1), false };
        // Called without a target, the signal still carries one argument, an empty string, which
        // stands for the user's own list.
        QTest::newRow("all of the user's list")
            << "JournalController.markAllHandled()" << QByteArray(SIGNAL(markAllHandled(QString)))
            << QVariantList { QString() };
        QTest::newRow("all of a team's list")
            << "JournalController.markAllHandled('queues/queue-7')"
            << QByteArray(SIGNAL(markAllHandled(QString))) << QVariantList { kTeamA };
    }

    void requestsFromTheViews()
    {
        QFETCH(QString, expression);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, arguments);
        QQmlEngine engine;
        // The name under which the expressions address the controller. The context doesn't take
        // ownership, so the controller outlives the engine, which is new for each row.
        engine.rootContext()->setContextProperty(QStringLiteral("JournalController"), controller);
        QSignalSpy spy(controller, signal.constData());
        QQmlExpression run(engine.rootContext(), nullptr, expression);
        // A signal of a QObject can be called like a method from QML, and calling it emits it.
        run.evaluate();
        // Checked before the spy, because a wrong name or argument would otherwise show merely as
        // a signal that never came, without QML's own message.
        QVERIFY2(!run.hasError(), qPrintable(run.error().toString()));
        QCOMPARE(spy.size(), 1);
        const QList<QVariant> emitted = spy.at(0);
        QCOMPARE(emitted.size(), arguments.size());
        for (int i = 0; i < arguments.size(); ++i) {
            // The note symbol arrives as its enum type while the table holds an int, so both sides
            // are compared as numbers; the other arguments are compared as they are.
            if (emitted.at(i).metaType() == QMetaType::fromType<JournalAnnotation::NoteSymbol>())
                QCOMPARE(int(emitted.at(i).value<JournalAnnotation::NoteSymbol>()), arguments.at(i).toInt());
            else
                QCOMPARE(emitted.at(i), arguments.at(i));
        }
    }

    void lastCallsOfANumber()
    {
        QVariant value = controller->last3Calls(QStringLiteral("+4930111"));
        // The model comes without a parent, so nothing else would delete it here; the unique_ptr
        // does, even when a check below ends the test early.
        std::unique_ptr<data::ui::SqlJournal> calls(value.value<data::ui::SqlJournal*>());
        QVERIFY(calls);
        QCOMPARE(calls->parent(), nullptr);
        QStringList names;
        for (int row = 0; row < calls->rowCount(); ++row)
            names << calls->record(row).value(QStringLiteral("name")).toString();
        // Newest first and limited to three: entries 3 and 1 have the same number but are older.
        // The direction doesn't matter, as the outgoing entry 6 is among them.
        QCOMPARE(names, (QStringList { ev(8), ev(7), ev(6) }));
        // Entry 6 is the only outgoing call written in these tests, so its number is the last one
        // dialled.
        QCOMPARE(controller->lastOutgoingNumber(), QStringLiteral("+4930111"));
    }

    void journalTypeIcons_data()
    {
        // The colour column holds the name of a theme property and not a colour, so the
        // expectation follows whatever theme is set.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QByteArray>("colour");
        QTest::newRow("missed") << int(Type::InboundFailed) << false << "phone_incoming_missed"
                                << QByteArray("highlightRed");
        QTest::newRow("answered") << int(Type::Inbound) << false << "phone_callback"
                                  << QByteArray("highlightGreen");
        QTest::newRow("not reached") << int(Type::OutboundFailed) << false << "phone_outgoing_missed"
                                     << QByteArray("highlightRed");
        QTest::newRow("outgoing") << int(Type::Outbound) << false << "phone_outgoing"
                                  << QByteArray("highlightGreen");
        // A fax changes the icon alone; the colour is chosen from the type and stays that of an
        // outgoing call.
        QTest::newRow("outgoing fax")
            << int(Type::Outbound) << true << "print" << QByteArray("highlightGreen");
        QTest::newRow("redirected") << int(Type::InboundRedirected) << false << "phone_missed"
                                    << QByteArray("highlightYellow");
        QTest::newRow("redirected outgoing") << int(Type::OutboundRedirected) << false
                                             << "phone_outgoing_redirected" << QByteArray("highlightYellow");
        QTest::newRow("elsewhere") << int(Type::InboundElsewhere) << false << "phone_missed"
                                   << QByteArray("highlightYellow");
        QTest::newRow("picked up") << int(Type::InboundPickedUp) << false << "phone_callback"
                                   << QByteArray("highlightYellow");
        // A number without a type of its own gets the neutral icon and the text colour instead of
        // an empty string.
        QTest::newRow("unknown type") << 8 << false << "local_phone" << QByteArray("text2");
    }

    void journalTypeIcons()
    {
        QFETCH(int, type);
        QFETCH(bool, fax);
        QFETCH(QString, icon);
        QFETCH(QByteArray, colour);
        QCOMPARE(controller->getImageForJournalEntry(Type(type), fax), icon);
        // The controller returns the colour as text, so the theme's QColor is turned into its name
        // before the comparison.
        QCOMPARE(controller->getColorForJournalEntry(Type(type)),
            theme->property(colour.constData()).value<QColor>().name());
    }

    void noteSymbolTable_data()
    {
        // The clock, number 3, is absent from the table because its colour depends on the theme;
        // the next test covers it.
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QByteArray>("colour");
        QTest::addColumn<QString>("section");
        const QString internal = QStringLiteral("Internal note");
        QTest::newRow("note") << 1 << "edit_note"
                              << "Note"
                              << "type:note" << QByteArray("highlightGrey") << internal;
        QTest::newRow("exclamation") << 2 << "priority_high"
                                     << "Attention"
                                     << "type:exclamation" << QByteArray("highlightRed") << internal;
        QTest::newRow("question") << 4 << "question_mark"
                                  << "Question"
                                  << "type:question" << QByteArray("highlightYellow") << internal;
        QTest::newRow("check") << 5 << "check"
                               << "Done"
                               << "type:check" << QByteArray("highlightGreen") << internal;
        // The one symbol here with a section of its own; all others, the fallbacks included,
        // belong to the internal notes.
        QTest::newRow("whatsapp") << 7 << "whatsapp"
                                  << "WhatsApp"
                                  << "type:whatsapp" << QByteArray("highlightGreen") << "External message";
        // None, the record symbol and a number out of range share one fallback: no icon, name or
        // predicate, but still a colour and a section.
        QTest::newRow("none") << 0 << ""
                              << ""
                              << "" << QByteArray("highlightGreen") << internal;
        QTest::newRow("record") << 6 << ""
                                << ""
                                << "" << QByteArray("highlightGreen") << internal;
        QTest::newRow("out of range") << 42 << ""
                                      << ""
                                      << "" << QByteArray("highlightGreen") << internal;
    }

    void noteSymbolTable()
    {
        QFETCH(int, symbol);
        QFETCH(QString, icon);
        QFETCH(QString, name);
        QFETCH(QString, predicate);
        QFETCH(QByteArray, colour);
        QFETCH(QString, section);
        // The cast lets the table also pass numbers that stand for no symbol, such as 42.
        const auto value = JournalAnnotation::NoteSymbol(symbol);
        QCOMPARE(controller->getIcon(value), icon);
        QCOMPARE(controller->getName(value), name);
        QCOMPARE(controller->getPredicate(value), predicate);
        QCOMPARE(controller->getColor(value), theme->property(colour.constData()).value<QColor>().name());
        QCOMPARE(controller->getSection(value), section);
    }

    // The clock follows the theme; the symbol list keeps the colours of its first use.
    void noteSymbolsAndTheTheme()
    {
        // Has to come before noteSymbols() is first called. The list takes its colours at that
        // moment, and no earlier test here asks for it.
        theme->setTheme(ui::QuveraTheme::Light);
        const QString light = theme->highlightBlue1().name();
        QCOMPARE(controller->getColor(JournalAnnotation::Clock), light);
        const data::NoteSymbolList* symbols = controller->noteSymbols();
        // The account is the parent and thus deletes the list; the test must not.
        QCOMPARE(symbols->parent(), f->account());
        QList<int> values;
        for (const data::NoteSymbol& symbol : symbols->symbols())
            values << int(symbol.iconVal);
        // The symbols offered for choice are 1 to 5; record and WhatsApp, 6 and 7, are known to
        // the tables but not part of the list.
        QCOMPARE(values, (QList<int> { 1, 2, 3, 4, 5 }));
        // Rows count from 0, so the clock with the value 3 is in row 2.
        const QModelIndex clock = symbols->index(2);
        QCOMPARE(symbols->data(clock, data::NoteSymbolList::ColorRole).toString(), light);
        QCOMPARE(symbols->data(clock, data::NoteSymbolList::SymbolRole).value<data::NoteSymbol>().predicate,
            QStringLiteral("type:clock"));
        // The list answers to its own roles alone; the display role yields an invalid value.
        QVERIFY(!symbols->data(clock, Qt::DisplayRole).isValid());
        // The chooser's delegates read the icon as iconName.
        QCOMPARE(symbols->roleNames().value(data::NoteSymbolList::IconNameRole), "iconName");
        QCOMPARE(symbols->data(clock, data::NoteSymbolList::IconNameRole),
            symbols->data(clock, data::NoteSymbolList::IconRole));
        QVERIFY(!symbols->data(clock, data::NoteSymbolList::IconNameRole).toString().isEmpty());
        // Row 5 is one past the last of the five symbols and must give an invalid value.
        QVERIFY(!symbols->data(symbols->index(5), data::NoteSymbolList::IconRole).isValid());

        theme->setTheme(ui::QuveraTheme::Dark);
        // The controller works the colour out at each call, so it follows the switch from
        // highlightBlue1 to highlightBlue2.
        QCOMPARE(controller->getColor(JournalAnnotation::Clock), theme->highlightBlue2().name());
        QCOMPARE(controller->noteSymbols(), symbols);
        // The same list is returned as before, with the light colour it took at its first use.
        QCOMPARE(symbols->data(clock, data::NoteSymbolList::ColorRole).toString(), light);
        theme->setTheme(ui::QuveraTheme::Light);
    }
};

// Supplies the application object and runs the slots, each once per row of its _data slot. The
// class with Q_OBJECT stands in a source file, so the .moc include has to follow it.
QTEST_MAIN(TestJournalControllerState)
#include "tst_journalcontrollerstate.moc"
