// The journal controller against the simulator on 127.0.0.230: the notes typed during a call wait
// for the call's history entry and then reach the PBX as notes of that entry; the other party's
// phonebook entry is looked up for an opened history entry and for a running call.
#include "../../service/journal/JournalEvents.h"
#include "areas/JournalArea.h"
#include "areas/PhonebookArea.h"
#include "areas/RecordingArea.h"
#include "data/call/Phonecall.h"
#include "data/journal/PhonecallChain.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraGlobalPhonebook.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPrivatePhonebook.h"
#include "service/call/PhonecallService.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/recording/RecordingService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "support/ServiceStack.h"
#include "ui/journal/JournalController.h"

#include <QSignalSpy>

using data::Account;
using Msg = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 230;
const QString kAccount = QStringLiteral("users/user-7");
// The private book of the signed-in user ("alice").
const QString kPrivateBook = QStringLiteral("alice");

pbxsim::PhonebookArea::Entry person(int id, const QString& name)
{
    pbxsim::PhonebookArea::Entry entry;
    entry.set_id(id);
    entry.set_displayname(name.toStdString());
    entry.set_phone("+49 30 1234");
    return entry;
}

// The user's own hop of a call chain, naming the other party's phonebook entries.
qv::proto::legacy::PhonecallRecord ownHop(int id, int srcPhonebookId, int dstPhonebookId)
{
    qv::proto::legacy::PhonecallRecord hop;
    hop.set_id(id);
    hop.set_srcphonebookentryid(srcPhonebookId);
    hop.set_dstphonebookentryid(dstPhonebookId);
    return hop;
}

} // namespace

class TestJournalDetailsNotes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    ui::JournalController* controller = nullptr;
    service::JournalService* journal = nullptr;
    service::store::JournalStore* store = nullptr;
    int m_calls = 0;

    pbxsim::JournalArea* notesArea() const { return f->sim->area<pbxsim::JournalArea>(); }
    pbxsim::RecordingArea* hopsArea() const { return f->sim->area<pbxsim::RecordingArea>(); }
    pbxsim::PhonebookArea* books() const { return f->sim->area<pbxsim::PhonebookArea>(); }

    // Pushes a call with that record and waits until it is stored; gives the entry's name.
    QString pushCall(const QString& record, bool inbound = true)
    {
        qv::proto::event::Event event
            = journaltest::journalCall(QStringLiteral("trunks/trunk-1"), kAccount, record);
        journaltest::entryOf(event)->set_inbound(inbound);
        f->sim->pushEvent(event);
        if (!QTest::qWaitFor([&] { return store->findJournalEntryByRecord(record) != nullptr; }, 10000))
            return {};
        return store->findJournalEntryByRecord(record)->name();
    }

    // Texts of the notes the PBX received.
    QStringList receivedNotes() const
    {
        QStringList texts;
        for (const qv::proto::call::JournalNote& note : notesArea()->notes())
            texts << QString::fromStdString(note.message().message());
        return texts;
    }

    int phonebookLookups() const
    {
        int count = 0;
        for (const pbxsim::PbxSimulator::Received& received : f->sim->received())
            count += received.message.msg_case() == Msg::kFindPhonebookEntry;
        return count;
    }

    // Asks the controller for the phonebook entry of a running internal call and waits for the
    // answer: what the controller asked before has reached the simulator, and what the simulator
    // answered before has come back.
    bool lookupAnswered()
    {
        data::call::PhonecallPtr call(new data::call::Phonecall);
        call->initializeId(++m_calls);
        call->setInternal(true);
        call->setParticipantPhonebookId(9102);
        controller->fetchPhonebookEntry(data::call::PhonecallQmlProxy(call));
        return QTest::qWaitFor([call] { return call->phonebookEntryProxy().item() != nullptr; }, 10000);
    }

    void save(const QString& chain, const QString& number, const QString& text, int symbol = 1)
    {
        controller->saveTemporaryCallNote(chain, QString::number(++m_calls), number, false,
            QStringLiteral("Erin Evans"), QString(), text, symbol);
    }

    QString entryPhonebookName() const
    {
        const data::JournalEntryPtr entry = controller->selectedEntry();
        data::PhonebookEntry* found = entry ? entry->phonebookEntryProxy().item() : nullptr;
        return found ? found->fullName() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        store = new service::store::JournalStore;
        journal = new service::JournalService;
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { store, 100 }, { journal, 99 },
                // The echoes of notes land through the note service.
                { new service::store::NoteStore, 100 }, { new service::NoteService, 100 },
                { new service::PhonecallService, 100 }, { new service::RecordingService, 100 },
                { new service::PrivatePhonebookService, 80 }, { new service::GlobalPhonebookService, 80 } });
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        QVERIFY(f->startSignedOut(kAccount, [this] { controller->initController(); }));
        QVERIFY(f->signIn());
        // What the phonebook controller does at start-up.
        f->account()->phonebooks()->addPhonebook(new data::QuveraGlobalPhonebook(f->account()));
        f->account()->phonebooks()->addPhonebook(new data::QuveraPrivatePhonebook(f->account()));
        books()->addEntry(QString(), person(9101, QStringLiteral("Caller Company")));
        books()->addEntry(QString(), person(9102, QStringLiteral("Callee Company")));
        books()->addEntry(kPrivateBook, person(9103, QStringLiteral("Private Friend")));
    }

    void cleanupTestCase()
    {
        delete controller;
        f.reset();
    }

    void init()
    {
        f->sim->setReplyDelay(0);
        notesArea()->clearRecord();
    }

    void getTemporaryNoteForEntry_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("number");
        QTest::newRow("the note's chain") << QStringLiteral("pcrs/wait-1/3") << QStringLiteral("+49 1");
        QTest::newRow("a longer chain sharing the start")
            << QStringLiteral("pcrs/wait-12/1") << QStringLiteral("+49 12");
        QTest::newRow("the chain inside another name") << QStringLiteral("pcrs/xwait-1/1") << QString();
        QTest::newRow("the chain in another case") << QStringLiteral("pcrs/Wait-1/1") << QString();
        QTest::newRow("another chain") << QStringLiteral("pcrs/wait-2/1") << QString();
        QTest::newRow("no record") << QString() << QString();
    }

    // A new entry takes the note of its own chain, compared whole.
    void getTemporaryNoteForEntry()
    {
        QFETCH(QString, record);
        QFETCH(QString, number);
        controller->clearTemporaryNote(QStringLiteral("+49 1"));
        controller->clearTemporaryNote(QStringLiteral("+49 12"));
        save(QStringLiteral("wait-1"), QStringLiteral("+49 1"), QStringLiteral("first"));
        save(QStringLiteral("wait-12"), QStringLiteral("+49 12"), QStringLiteral("second"));
        auto entry = data::JournalEntry::newShared();
        entry->setRecord(record);
        const data::TemporaryCallNote note = controller->getTemporaryNoteForEntry(entry);
        QCOMPARE(note.phoneNumber, number);
        QCOMPARE(note.text.isEmpty(), number.isEmpty());
        QVERIFY(controller->getTemporaryNoteForEntry(nullptr).isEmpty());
    }

    // One note per number; a note without text or call id is not kept.
    void savingKeepsOneNotePerNumber()
    {
        const QString number = QStringLiteral("+49 30 555");
        controller->clearTemporaryNote(number);
        controller->saveTemporaryCallNote(
            QStringLiteral("keep-1"), QStringLiteral("7"), number, true, QString(), QString(), QString(), 1);
        controller->saveTemporaryCallNote(
            QStringLiteral("keep-1"), QString(), number, true, QString(), QString(), QStringLiteral("x"), 1);
        QVERIFY(!controller->hasTemporaryNoteForCall(number));
        QVERIFY(controller->getTemporaryNoteData(number).isEmpty());

        controller->saveTemporaryCallNote(QStringLiteral("keep-1"), QStringLiteral("7"), number, true,
            QStringLiteral("Erin"), QStringLiteral("avatar-1"), QStringLiteral("first"), 2);
        controller->saveTemporaryCallNote(QStringLiteral("keep-1"), QStringLiteral("7"), number, true,
            QStringLiteral("Erin"), QStringLiteral("avatar-1"), QStringLiteral("second"), 3);
        QVERIFY(controller->hasTemporaryNoteForCall(number));
        const QVariantMap data = controller->getTemporaryNoteData(number);
        QCOMPARE(data.value(QStringLiteral("text")).toString(), QStringLiteral("second"));
        QCOMPARE(data.value(QStringLiteral("symbol")).toInt(), 3);
        QCOMPARE(data.value(QStringLiteral("phoneNumber")).toString(), number);
        QCOMPARE(data.value(QStringLiteral("displayName")).toString(), QStringLiteral("Erin"));
        QCOMPARE(data.value(QStringLiteral("avatarId")).toString(), QStringLiteral("avatar-1"));
        QCOMPARE(data.value(QStringLiteral("outbound")).toBool(), true);
        QVERIFY(!controller->hasTemporaryNoteForCall(QStringLiteral("+49 30 55")));
        controller->clearTemporaryNote(number);
        QVERIFY(!controller->hasTemporaryNoteForCall(number));
    }

    // A note typed before the call's entry exists goes out once the entry arrives, and not for an
    // entry of another chain.
    void noteWaitsForItsEntry()
    {
        const QString number = QStringLiteral("+49 89 40");
        save(QStringLiteral("chain-40"), number, QStringLiteral("Wants an offer"), 4);
        QVERIFY(controller->hasTemporaryNoteForCall(number));

        QVERIFY(!pushCall(QStringLiteral("pcrs/chain-4/1")).isEmpty());
        QVERIFY(!pushCall(QStringLiteral("pcrs/chain-400/1")).isEmpty());
        QVERIFY(controller->hasTemporaryNoteForCall(number));

        // The entry of the note's chain, pushed after the others, sends it: the only note the
        // PBX receives is the one for that entry.
        const QString name = pushCall(QStringLiteral("pcrs/chain-40/2"));
        QVERIFY(!name.isEmpty());
        QTRY_VERIFY(!receivedNotes().isEmpty());
        QCOMPARE(receivedNotes(), QStringList { QStringLiteral("Wants an offer") });
        const qv::proto::call::JournalNote note = notesArea()->notes().first();
        QCOMPARE(QString::fromStdString(note.event_name()), name);
        QCOMPARE(int(note.symbol()), 4);
        QVERIFY(!controller->hasTemporaryNoteForCall(number));
        // The PBX's echo puts the note on the entry.
        QTRY_COMPARE(store->findJournalEntryByName(name)->lastNoteText(), QStringLiteral("Wants an offer"));
    }

    void noteForExistingEntry_data()
    {
        QTest::addColumn<bool>("ownNote");
        QTest::newRow("entry without notes") << false;
        QTest::newRow("entry holding the user's note") << true;
    }

    // A note for a call whose entry exists goes out at once, also next to the user's own note:
    // the PBX only learns of a note that is sent.
    void noteForExistingEntry()
    {
        QFETCH(bool, ownNote);
        const QString chain = ownNote ? QStringLiteral("chain-51") : QStringLiteral("chain-50");
        const QString name = pushCall(QStringLiteral("pcrs/%1/1").arg(chain));
        QVERIFY(!name.isEmpty());
        if (ownNote) {
            journal->sendJournalNote(name, QStringLiteral("Earlier note"), 1);
            QTRY_COMPARE(store->findJournalEntryByName(name)->lastNoteText(), QStringLiteral("Earlier note"));
            notesArea()->clearRecord();
        }
        QSignalSpy forwarded(controller, &ui::JournalController::doSendTemporaryNoteForExistingEntry);
        const QString number = QStringLiteral("+49 89 %1").arg(chain);
        save(chain, number, QStringLiteral("Sent at once"), 5);
        QCOMPARE(forwarded.size(), 1);
        QCOMPARE(forwarded.first().at(1).toString(), name);
        QVERIFY(!controller->hasTemporaryNoteForCall(number));
        QTRY_COMPARE(receivedNotes(), QStringList { QStringLiteral("Sent at once") });
        QCOMPARE(QString::fromStdString(notesArea()->notes().first().event_name()), name);
        QCOMPARE(int(notesArea()->notes().first().symbol()), 5);
    }

    void phonebookEntryOfSelectedEntry_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<bool>("inbound");
        QTest::addColumn<int>("srcId");
        QTest::addColumn<int>("dstId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inbound: the caller")
            << QStringLiteral("pb-1") << true << 9101 << 9102 << QStringLiteral("Caller Company");
        QTest::newRow("outbound: the callee")
            << QStringLiteral("pb-2") << false << 9101 << 9102 << QStringLiteral("Callee Company");
        QTest::newRow("a private entry")
            << QStringLiteral("pb-3") << true << 9103 << 0 << QStringLiteral("Private Friend");
        QTest::newRow("inbound without caller entry")
            << QStringLiteral("pb-4") << true << 0 << 9102 << QString();
    }

    // Once the hops of the entry's call are known, the other party's phonebook entry is asked for
    // and set on the entry, also after the entry was read again from the store.
    void phonebookEntryOfSelectedEntry()
    {
        QFETCH(QString, chain);
        QFETCH(bool, inbound);
        QFETCH(int, srcId);
        QFETCH(int, dstId);
        QFETCH(QString, expected);
        hopsArea()->setChain(chain, { ownHop(1, srcId, dstId) });
        const QString name = pushCall(QStringLiteral("pcrs/%1/1").arg(chain), inbound);
        QVERIFY(!name.isEmpty());
        const int lookups = phonebookLookups();
        controller->selectEntry(name);
        QVERIFY(controller->selectedEntry());
        data::PhonecallChain* hops = controller->selectedEntry()->callChain();
        QTRY_VERIFY(hops->myPhonecallRecord());
        if (expected.isEmpty()) {
            // A later lookup through the controller is answered: the entry asked for none before.
            QVERIFY(lookupAnswered());
            QCOMPARE(phonebookLookups(), lookups + 1);
            QCOMPARE(entryPhonebookName(), QString());
            return;
        }
        QTRY_COMPARE(entryPhonebookName(), expected);
        auto* found = qobject_cast<data::QuveraPhonebookEntry*>(
            controller->selectedEntry()->phonebookEntryProxy().item());
        QVERIFY(found);
        QCOMPARE(found->isPrivate(), srcId == 9103);
    }

    // An answer that arrives after the user opened another entry is dropped.
    void lateAnswerIsDropped()
    {
        hopsArea()->setChain(QStringLiteral("pb-late"), { ownHop(1, 9101, 0) });
        const QString first = pushCall(QStringLiteral("pcrs/pb-late/1"));
        const QString second = pushCall(QStringLiteral("pcrs/pb-other/1"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        const int lookups = phonebookLookups();
        f->sim->setReplyDelay(600);
        controller->selectEntry(first);
        const data::JournalEntryPtr opened = controller->selectedEntry();
        QTRY_COMPARE(phonebookLookups(), lookups + 1);
        controller->selectEntry(second);
        // A later lookup, delayed as much, is answered: the late answer has come back before it.
        QVERIFY(lookupAnswered());
        QCOMPARE(controller->selectedEntry()->name(), second);
        QCOMPARE(entryPhonebookName(), QString());
        QVERIFY(!opened->phonebookEntryProxy().item());
    }

    void phonebookEntryOfRunningCall_data()
    {
        QTest::addColumn<qint64>("phonebookId");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a caller from outside") << qint64(9101) << false << QStringLiteral("Caller Company");
        QTest::newRow("an internal call") << qint64(9101) << true << QStringLiteral("Caller Company");
        QTest::newRow("a private entry") << qint64(9103) << false << QStringLiteral("Private Friend");
        QTest::newRow("no phonebook entry") << qint64(0) << false << QString();
    }

    // A running call gets its other party's entry; a call from outside also shows it as the
    // participant, an internal call keeps its participant.
    void phonebookEntryOfRunningCall()
    {
        QFETCH(qint64, phonebookId);
        QFETCH(bool, internal);
        QFETCH(QString, expected);
        data::call::PhonecallPtr call(new data::call::Phonecall);
        call->initializeId(++m_calls);
        call->setInternal(internal);
        call->setParticipantPhonebookId(phonebookId);
        const auto colleague = QSharedPointer<data::Contact>::create(QStringLiteral("users/user-3"));
        colleague->setFullName(QStringLiteral("Colleague"));
        call->setParticipant(colleague);
        const int lookups = phonebookLookups();
        controller->fetchPhonebookEntry(data::call::PhonecallQmlProxy(call));
        if (expected.isEmpty()) {
            // A later lookup through the controller is answered: this call asked for none before.
            QVERIFY(lookupAnswered());
            QCOMPARE(phonebookLookups(), lookups + 1);
            QVERIFY(!call->phonebookEntryProxy().item());
            return;
        }
        QTRY_VERIFY(call->phonebookEntryProxy().item());
        QCOMPARE(call->phonebookEntryProxy().item()->fullName(), expected);
        if (internal) {
            QCOMPARE(call->participant(), colleague);
        } else {
            QVERIFY(qobject_cast<data::QuveraPhonebookEntry*>(call->participant().data()));
            QCOMPARE(call->participant()->fullName(), expected);
        }
    }

    // The quick filter is stored while set and removed when cleared; the stored one comes back when
    // the client database opens.
    void quickFilterIsStored()
    {
        auto settings = f->registry.get<service::SettingsStore>();
        controller->setSelectedPredicate(QStringLiteral("type:unread"));
        QCOMPARE(settings->getValueAsString(QStringLiteral("journal~filterPredicate")),
            QStringLiteral("type:unread"));
        store->setSelectedPredicate(QString());
        controller->onStoreReady();
        QCOMPARE(controller->selectedPredicate(), QStringLiteral("type:unread"));
        controller->setSelectedPredicate(QString());
        QVERIFY(!settings->keyExists(QStringLiteral("journal~filterPredicate")));
        controller->onStoreReady();
        QCOMPARE(controller->selectedPredicate(), QString());
    }
};

// A call from outside gets a drawn avatar: fonts need the GUI application.
QTEST_MAIN(TestJournalDetailsNotes)
#include "tst_journaldetailsnotes.moc"
