/*
 * Drives the real notification service inside a service registry, with a recording presenter and a
 * settable view state standing in for the user interface. Short text specs such as "missed team"
 * or "from user-3" are turned into journal entries and chat messages, which reach the service
 * directly or through the account's conversation, while calls go through the account's call list.
 * Each check then compares the presenter's log, line by line, with the expected one. Every test
 * and data row gets a new registry and service from init(), while the recorder and view state are
 * members that are reset there. Where an event may pass through the event queue, settle() has to
 * run before the log is compared.
 */
#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/journal/JournalEntry.h"
#include "data/roster/RosterUser.h"
#include "service/notification/NotificationPresenter.h"
#include "service/notification/NotificationService.h"
#include "service/notification/NotificationViewState.h"
#include "service/store/registry/Registry.h"

#include <QObject>
#include <QTest>

using data::JournalEntry;
using service::NotificationKind;
using service::NotificationService;
using namespace Qt::StringLiterals;

namespace {

const QString ownName = u"users/user-1"_s;

// What the presenter was asked: "MissedCall" for a notification shown, "MissedCall 2" for one
// shown again with the count 2, each line in order.
class RecordingPresenter : public service::NotificationPresenter
{
public:
    // One line per accepted request; a refused represent() leaves no trace here.
    QStringList asked;
    // Ids taken back one at a time by withdraw(); withdrawAll() adds nothing to it.
    QStringList withdrawn;

    static QString name(NotificationKind kind)
    {
        // The position in this list is the enumerator's integer value, so the order must follow
        // NotificationKind: value 3 reads "MissedCall". A kind inserted in the middle of the enum
        // would shift every later name.
        static const QStringList names { u"Call"_s, u"Doorbell"_s, u"ConferenceCall"_s, u"MissedCall"_s,
            u"Pickup"_s, u"Callback"_s, u"GroupCall"_s, u"SingleChat"_s, u"GroupChat"_s, u"Generic"_s,
            u"FaxReceived"_s, u"PdfJob"_s, u"Whatsapp"_s };
        // value() gives an empty string for an index past the end, so a kind without a name shows
        // up as an empty line in the log instead of crashing.
        return names.value(int(kind));
    }

    bool present(NotificationKind kind, const QVariantMap& values) override
    {
        // The kind is kept under the notification's id because represent() gets just the id and
        // the values, yet has to log the kind's name.
        m_kinds.insert(values.value(u"notificationId"_s).toString(), kind);
        asked << name(kind);
        return true;
    }
    bool represent(const QString& id, const QVariantMap& values) override
    {
        // An id that was never presented, or has been withdrawn since, is refused and not logged,
        // so a line with a count proves that the notification was still open.
        if (!m_kinds.contains(id))
            return false;
        // With kind MissedCall and a count of 2 in the values this logs "MissedCall 2", the form
        // the folding rows expect.
        asked << u"%1 %2"_s.arg(name(m_kinds.value(id)), values.value(u"count"_s).toString());
        return true;
    }
    void withdraw(const QString& id) override
    {
        // remove() tells whether the id was known, so withdrawing twice, or withdrawing an id
        // never shown, is recorded at most once.
        if (m_kinds.remove(id))
            withdrawn << id;
    }
    // Forgets what is open but keeps both logs, so a test can close everything midway and still
    // compare all that was asked from the start.
    void withdrawAll() override { m_kinds.clear(); }

private:
    // The notifications open at the moment, by id.
    QHash<QString, NotificationKind> m_kinds;
};

// What the user sees, as the views would tell it.
struct ViewState : service::NotificationViewState
{
    // Answers both questions about the main window, so a test can't have it shown without being
    // active.
    bool mainActive = false;
    bool shared = false;
    bool mainFormActive() const override { return mainActive; }
    bool mainWindowShown() const override { return mainActive; }
    bool screenShared() const override { return shared; }
    bool whatsappConversationFollowed(const QString&) const override { return false; }
};

// A call's entry in the history as the journal makes it: from the trunk to the user (or to a
// team, or from the user), answered or not, a fax or a call.
QSharedPointer<JournalEntry> entry(const QString& spec, int serial)
{
    // The words in the spec are looked for anywhere in it, and "missed" itself isn't one of them:
    // it stands for the defaults, an inbound unanswered call from the trunk to the user. "missed
    // team" changes just the target, to queues/queue-1.
    auto e = QSharedPointer<JournalEntry>::create();
    // The serial makes the name unique within a test; the folding test relies on serial 1 giving
    // "journal/entry-1".
    e->setName(u"journal/entry-%1"_s.arg(serial));
    const bool outbound = spec.contains(u"out"_s);
    const QString other = spec.contains(u"team"_s) ? u"queues/queue-1"_s : ownName;
    e->setSource(outbound ? ownName : u"trunks/trunk-1"_s);
    e->setTarget(outbound ? u"trunks/trunk-1"_s : other);
    e->setInbound(!outbound);
    // Only the number tells the two callers apart, since the display name below is the same for
    // both.
    e->setNumber(spec.contains(u"other caller"_s) ? u"+4930999"_s : u"+4930501"_s);
    e->setDisplayName(u"Erin Evans"_s);
    // A fax gets the result of an answered call, so what marks it out is the Via value set below
    // and not a missing answer.
    const bool answered = spec.contains(u"answered"_s) || spec.contains(u"fax"_s);
    e->setResult(int(answered ? JournalEntry::Result::Hangup : JournalEntry::Result::NoAnswer));
    if (spec.contains(u"fax"_s))
        e->setVia(int(JournalEntry::Via::Fax));
    return e;
}

// A chat message to the user from a colleague ("from user-3"), or from one to a group ("in
// group-2"), as the chat service hands it to the conversation.
data::ChatMessagePtr chatMessage(const QString& spec, int serial)
{
    auto message = data::ChatMessagePtr::create();
    // The second word of the spec: "user-3" from "from user-3", but "group-2" from "in group-2",
    // where it names the receiver and not the sender.
    const QString from = spec.section(u' ', 1, 1);
    if (spec.startsWith(u"in"_s)) {
        message->setSender(data::RosterUser::newShared(u"users/user-3"_s));
        message->setReceiver(data::Group::newShared(u"groups/"_s + from, nullptr));
    } else {
        message->setSender(data::RosterUser::newShared(u"users/"_s + from));
        message->setReceiver(data::RosterUser::newShared(ownName));
    }
    message->setType(data::ChatMessage::Message);
    message->setBody(u"Hello"_s);
    message->setEventId(u"events/chat-%1"_s.arg(serial));
    // Later serials get later times, so messages built in one loop are in order of time and none
    // shares its second with another by design.
    message->setTime(QDateTime::currentDateTime().addSecs(serial));
    return message;
}

} // namespace

// The rules by event on the real data classes: the settings and what the user sees decide what
// the presenter is asked to show, fold or nothing.
class TestNotificationService : public QObject
{
    Q_OBJECT

    std::unique_ptr<service::Registry> m_registry;
    // Handed to the registry in init() and not deleted by the tests; valid from init() until
    // cleanup() resets the registry.
    NotificationService* m_service = nullptr;
    RecordingPresenter m_presenter;
    ViewState m_view;

    // Looked up anew on each use, because the account changes with the registry from one test to
    // the next.
    data::call::PhonecallList* calls() const { return m_registry->accountShared()->calls(); }

    // Everything the event queue held before has been delivered, the service's queued handlers too.
    void settle()
    {
        // Queued calls to one thread are delivered in the order they were posted, so once the
        // marker is set, those posted earlier have run. Work that a handler queues while it runs
        // lands behind the marker and isn't guaranteed to be done.
        bool marker = false;
        QMetaObject::invokeMethod(
            m_service, [&marker] { marker = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(marker);
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees the notifications or settings of the one before.
    void init()
    {
        m_registry = std::make_unique<service::Registry>();
        m_service = new NotificationService;
        m_registry->add(m_service);
        m_registry->configureServices();
        m_registry->initServices();
        m_registry->accountShared()->setName(ownName);
        // Both are assigned in place, which clears what the last test left while the addresses
        // given to the service below stay valid.
        m_view = ViewState();
        m_presenter = RecordingPresenter();
        m_service->setViewState(&m_view);
        m_service->setPresenter(&m_presenter);
        // The settings as the store has them by default.
        m_service->setMessagesEnabled(true);
        m_service->setPickupNotificationEnabled(true);
        m_service->setGroupCallNotificationEnabled(true);
        m_service->setNotificationsSuppressedScreenshare(true);
        m_service->setMessagetoneEnabled(false);
        // Comes after the presenter, view state and settings are in place. The modes for calls and
        // missed calls and the suppression during group calls aren't set above, so a test that
        // doesn't choose them runs with the new service's own values.
        m_service->activate();
    }

    void cleanup()
    {
        // Detaches the recorder first, so that tearing down the registry doesn't reach it through
        // the service.
        m_service->setPresenter(nullptr);
        m_registry.reset();
        m_service = nullptr;
    }

    // Call history entries: each row adds its entries, newest last, and compares what was asked.
    void journalEntries_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("missedCallType");
        QTest::addColumn<bool>("screenShared");
        QTest::addColumn<bool>("suppressWhileSharing");
        QTest::addColumn<QStringList>("asked");

        using L = QStringList;
        // Kept as int because a value streamed into a row must have exactly the type of its
        // column, and missedCallType is an int column.
        const int all = int(NotificationService::MissedCallNotificationType::AllCalls);
        const int direct = int(NotificationService::MissedCallNotificationType::DirectCallsOnly);
        const int team = int(NotificationService::MissedCallNotificationType::TeamCallsOnly);
        const int off = int(NotificationService::MissedCallNotificationType::Off);

        QTest::newRow("missed") << L { u"missed"_s } << all << false << true << L { u"MissedCall"_s };
        QTest::newRow("missed, off") << L { u"missed"_s } << off << false << true << L {};
        QTest::newRow("missed, direct only")
            << L { u"missed"_s } << direct << false << true << L { u"MissedCall"_s };
        // With the row below this pins down the target's role: the user as target makes a direct
        // call, queues/queue-1 a team call.
        QTest::newRow("missed, team only") << L { u"missed"_s } << team << false << true << L {};
        QTest::newRow("team missed, team only")
            << L { u"missed team"_s } << team << false << true << L { u"MissedCall"_s };
        QTest::newRow("team missed, direct only")
            << L { u"missed team"_s } << direct << false << true << L {};
        QTest::newRow("answered") << L { u"answered"_s } << all << false << true << L {};
        QTest::newRow("outbound unanswered") << L { u"out"_s } << all << false << true << L {};
        QTest::newRow("fax received") << L { u"fax"_s } << all << false << true << L { u"FaxReceived"_s };
        // The missed-call setting governs faxes as well, though their result is that of an
        // answered call.
        QTest::newRow("fax received, off") << L { u"fax"_s } << off << false << true << L {};
        QTest::newRow("two faxes are never folded")
            << L { u"fax"_s, u"fax"_s } << all << false << true << L { u"FaxReceived"_s, u"FaxReceived"_s };
        QTest::newRow("missed twice: folded") << L { u"missed"_s, u"missed"_s } << all << false << true
                                              << L { u"MissedCall"_s, u"MissedCall 2"_s };
        // The first entry is presented and its id remembered; the second and third are represented
        // under that id with counts 2 and 3, giving one notification and three log lines.
        QTest::newRow("missed three times: folded")
            << L { u"missed"_s, u"missed"_s, u"missed"_s } << all << false << true
            << L { u"MissedCall"_s, u"MissedCall 2"_s, u"MissedCall 3"_s };
        // Same display name, numbers ending in 501 and 999: folding must go by more than the name.
        QTest::newRow("two callers: two notifications")
            << L { u"missed"_s, u"missed other caller"_s } << all << false << true
            << L { u"MissedCall"_s, u"MissedCall"_s };
        // The number is the same here and the target differs, so a caller's direct and team calls
        // are counted apart.
        QTest::newRow("direct and team of one caller: two notifications") << L { u"missed"_s,
            u"missed team"_s } << all << false << true << L { u"MissedCall"_s, u"MissedCall"_s };
        QTest::newRow("screen shared: suppressed") << L { u"missed"_s } << all << true << true << L {};
        QTest::newRow("screen shared, not suppressed")
            << L { u"missed"_s } << all << true << false << L { u"MissedCall"_s };
    }

    void journalEntries()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, missedCallType);
        QFETCH(bool, screenShared);
        QFETCH(bool, suppressWhileSharing);
        QFETCH(QStringList, asked);

        m_service->setMissedCallNotificationIndex(missedCallType);
        m_service->setNotificationsSuppressedScreenshare(suppressWhileSharing);
        m_view.shared = screenShared;
        int serial = 0;
        for (const QString& spec : std::as_const(entries))
            m_service->onJournalEntryAdded(entry(spec, ++serial), true);
        // Compared without settle(): the service has to ask the presenter before
        // onJournalEntryAdded() returns.
        QCOMPARE(m_presenter.asked, asked);
    }

    // What the moment holds back: the events as their models announce them, during a group call
    // or a shared screen, with the suppression's setting on or off.
    void suppression_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("messagesEnabled");
        // One of "group call", "screen shared" or "main window"; an empty string matches none of
        // them and leaves the moment undisturbed.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("suppress");
        QTest::addColumn<QStringList>("asked");

        using L = QStringList;
        const L chat { u"from user-3"_s };
        QTest::newRow("chat") << chat << true << QString() << true << L { u"SingleChat"_s };
        QTest::newRow("chat, messages off") << chat << false << QString() << true << L {};
        QTest::newRow("group chat") << L { u"in group-2"_s } << true << QString() << true
                                    << L { u"GroupChat"_s };
        // Both messages arrive in one batch, and the single "Generic" line means that neither
        // colleague gets a notification of their own.
        QTest::newRow("chats of two colleagues: summed up")
            << L { u"from user-3"_s, u"from user-4"_s } << true << QString() << true << L { u"Generic"_s };
        QTest::newRow("chats of two colleagues, main window shown")
            << L { u"from user-3"_s, u"from user-4"_s } << true << u"main window"_s << true << L {};
        QTest::newRow("chat, group call") << chat << true << u"group call"_s << true << L {};
        QTest::newRow("chat, group call, not suppressed")
            << chat << true << u"group call"_s << false << L { u"SingleChat"_s };
        QTest::newRow("chat, screen shared") << chat << true << u"screen shared"_s << true << L {};
        QTest::newRow("chat, screen shared, not suppressed")
            << chat << true << u"screen shared"_s << false << L { u"SingleChat"_s };
        QTest::newRow("missed call, group call")
            << L { u"missed"_s } << true << u"group call"_s << true << L {};
        QTest::newRow("missed call, group call, not suppressed")
            << L { u"missed"_s } << true << u"group call"_s << false << L { u"MissedCall"_s };
    }

    void suppression()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, messagesEnabled);
        QFETCH(QString, situation);
        QFETCH(bool, suppress);
        QFETCH(QStringList, asked);

        m_service->setMessagesEnabled(messagesEnabled);
        // One column drives both suppression settings, so the situation alone decides which of
        // them matters in a row.
        m_service->setNotificationsSuppressedGroup(suppress);
        m_service->setNotificationsSuppressedScreenshare(suppress);
        m_view.shared = situation == u"screen shared"_s;
        m_view.mainActive = situation == u"main window"_s;
        if (situation == u"group call"_s) {
            // A call with a group, which itself notifies nothing here.
            m_service->setCallNotificationIndex(int(NotificationService::CallNotificationType::Off));
            auto call = data::call::PhonecallPtr::create();
            call->initializeId(9);
            call->setState(data::call::Phonecall::Busy);
            call->setParticipant(data::Group::newShared(u"groups/group-2"_s, nullptr));
            calls()->addNewCall(call);
            // Without this check the "not suppressed" rows would pass even if the list didn't take
            // the call for a group call, and would prove nothing.
            QVERIFY(calls()->hasGroupCall());
        }
        QList<data::ChatMessagePtr> messages;
        int serial = 0;
        // Journal entries go to the service at once, while chat messages are gathered and
        // delivered together after the loop. The match is exact: a spec such as "missed team"
        // would be built as a chat message here.
        for (const QString& spec : std::as_const(events)) {
            if (spec == u"missed"_s)
                m_service->onJournalEntryAdded(entry(spec, ++serial), true);
            else
                messages.append(chatMessage(spec, ++serial));
        }
        if (!messages.isEmpty())
            m_registry->accountShared()->conversation()->newChatMessagesAvailable(messages);
        // Needed above all for rows that expect nothing: compared too early, an empty log would
        // pass while a notification was still on its way.
        settle();
        QCOMPARE(m_presenter.asked, asked);
    }

    // An entry the history only loaded again (not new) announces nothing.
    void reloadedEntryIsQuiet()
    {
        m_service->onJournalEntryAdded(entry(u"missed"_s, 1), false);
        QCOMPARE(m_presenter.asked, QStringList());
    }

    // A missed call the presenter closed meanwhile is not folded into: the next one shows anew.
    void foldingEndsWithTheNotification()
    {
        m_service->onJournalEntryAdded(entry(u"missed"_s, 1), true);
        // Both sides have to learn of the closing: this tells the service, and withdrawAll() below
        // makes the recorder forget the id, as a closed notification would be.
        m_service->dismissed(u"journal/entry-1"_s);
        m_presenter.withdrawAll();
        m_service->onJournalEntryAdded(entry(u"missed"_s, 2), true);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m_presenter.asked, (QStringList { u"MissedCall"_s, u"MissedCall"_s }));
    }

    // Calls as the call list announces them: the call notification's setting, the call's state
    // and whether the main window is in front.
    void phonecalls_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("callType");
        QTest::addColumn<bool>("mainActive");
        QTest::addColumn<QStringList>("asked");

        using L = QStringList;
        using C = NotificationService::CallNotificationType;
        const int ringing = data::call::Phonecall::Ringing;
        const int busy = data::call::Phonecall::Busy;
        QTest::newRow("ringing") << ringing << int(C::Always) << false << L { u"Call"_s };
        QTest::newRow("ringing, main window in front")
            << ringing << int(C::Always) << true << L { u"Call"_s };
        QTest::newRow("ringing, off") << ringing << int(C::Off) << false << L {};
        QTest::newRow("ringing, while ringing only")
            << ringing << int(C::DuringRingingOnly) << false << L { u"Call"_s };
        QTest::newRow("connected") << busy << int(C::Always) << false << L { u"Call"_s };
        // The window in front silences a connected call but not a ringing one, as the second row
        // above shows.
        QTest::newRow("connected, main window in front") << busy << int(C::Always) << true << L {};
        QTest::newRow("connected, while ringing only") << busy << int(C::DuringRingingOnly) << false << L {};
    }

    void phonecalls()
    {
        QFETCH(int, state);
        QFETCH(int, callType);
        QFETCH(bool, mainActive);
        QFETCH(QStringList, asked);

        m_service->setCallNotificationIndex(callType);
        m_view.mainActive = mainActive;
        auto call = data::call::PhonecallPtr::create();
        call->initializeId(7);
        // The state is set before the call joins the list, so the service first sees it as ringing
        // or connected and not as a change of state.
        call->setState(data::call::Phonecall::PhoneStateType(state));
        calls()->addNewCall(call);
        settle();
        QCOMPARE(m_presenter.asked, asked);
        // Announced again (a conference's end), a call shows once.
        m_service->onNewPhonecall(call);
        QCOMPARE(m_presenter.asked, asked);
    }

    // A call shown while ringing only closes once it is answered.
    void ringingOnlyClosesWhenAnswered()
    {
        m_service->setCallNotificationIndex(
            int(NotificationService::CallNotificationType::DuringRingingOnly));
        auto call = data::call::PhonecallPtr::create();
        call->initializeId(8);
        call->setState(data::call::Phonecall::Ringing);
        calls()->addNewCall(call);
        settle();
        QCOMPARE(m_presenter.asked, QStringList { u"Call"_s });
        // The service's own record has to agree with the recorder's, both here and after the call
        // is answered.
        QCOMPARE(m_service->shownIds().size(), 1);
        call->setState(data::call::Phonecall::Busy);
        // No settle() in between: the change of state has to reach the presenter before setState()
        // returns. The recorder logs just ids it had open, so a size of 1 means the shown
        // notification itself was withdrawn.
        QCOMPARE(m_presenter.withdrawn.size(), 1);
        QVERIFY(m_service->shownIds().isEmpty());
    }
};

// Supplies main() with an application object, which the queued calls in settle() need for their
// event loop. The moc include has to follow because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestNotificationService)
#include "tst_notificationservice.moc"
