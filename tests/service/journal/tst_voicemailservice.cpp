// Voicemail against the simulator on 127.0.0.161: opening an entry with a voicemail fetches the
// message's folder and length, a played message is moved to "Old" once, however often its details
// were fetched, and moves that fail or go unanswered change nothing.
#include "JournalEvents.h"
#include "areas/VoicemailArea.h"
#include "data/journal/VoicemailEntry.h"
#include "service/journal/JournalService.h"
#include "service/journal/VoicemailService.h"
#include "service/store/JournalStore.h"
#include "support/ServiceStack.h"
#include "ui/journal/JournalController.h"

#include <QSignalSpy>

using data::Account;
using data::AudioEntry;
using data::VoicemailEntry;
using pbxsim::VoicemailArea;
using Msg = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 161;
constexpr int onlineTimeoutMs = 20000;
const QString kAccount = QStringLiteral("users/user-7");

qv::proto::event::Event voicemailCall(
    const QString& target, const QString& voicemailId, const QString& record)
{
    qv::proto::event::Event event
        = journaltest::journalCall(QStringLiteral("trunks/trunk-1"), target, record);
    journaltest::entryOf(event)->set_voicemailid(voicemailId.toStdString());
    return event;
}

} // namespace

class TestVoicemailService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    ui::JournalController* controller = nullptr;
    service::VoicemailService* voicemails = nullptr;

    VoicemailArea* area() const { return f->sim->area<VoicemailArea>(); }

    QList<Msg> moves() const { return area()->requests(Msg::kMove); }

    // Opens the entry of that name and waits for its voicemail's details.
    VoicemailEntry* open(const QString& name)
    {
        controller->selectEntry(name);
        if (!controller->selectedEntry() || !controller->selectedEntry()->voicemailEntry())
            return nullptr;
        VoicemailEntry* voicemail = controller->selectedEntry()->voicemailEntry();
        if (!QTest::qWaitFor([voicemail] { return !voicemail->folder().isEmpty(); }, 10000))
            return nullptr;
        return voicemail;
    }

    // Asks for the details of the message with that id through the voicemail service and waits
    // for the answer: what the service sent before has reached the simulator, and what the
    // simulator answered to it has come back.
    bool askedAndAnswered(const QString& id)
    {
        VoicemailEntry marker(id, nullptr);
        QSignalSpy answered(&marker, &VoicemailEntry::updated);
        voicemails->updateVoicemailEntry(&marker);
        return QTest::qWaitFor([&answered] { return !answered.isEmpty(); }, 10000);
    }

    static void play(VoicemailEntry* voicemail)
    {
        Q_EMIT voicemail->doPlay();
        voicemail->setState(AudioEntry::Playing);
        voicemail->setState(AudioEntry::Stopped);
    }

private Q_SLOTS:
    void initTestCase()
    {
        voicemails = new service::VoicemailService;
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::store::JournalStore, 100 },
                { new service::JournalService, 99 }, { voicemails, 100 } });
        // The controller without the views' engine: set up by hand once the services run.
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        QVERIFY(f->startSignedOut(kAccount, [this] { controller->initController(); }));
        area()->setMessage(QString(), "voicemail-1", { "INBOX", 41 });
        area()->setMessage(QString(), "voicemail-2", { "INBOX", 12 });
        area()->setMessage("301", "voicemail-3", { "INBOX", 7 });
        QVERIFY(f->signIn());
        f->sim->pushEvent(voicemailCall(kAccount + "/voicemails/voicemail-1", "voicemail-1", "pcrs/v1/1"));
        f->sim->pushEvent(voicemailCall(kAccount + "/voicemails/voicemail-2", "voicemail-2", "pcrs/v2/1"));
        f->sim->pushEvent(voicemailCall("queues/queue-3/voicemails/voicemail-3", "voicemail-3", "pcrs/v3/1"));
        f->sim->pushEvent(voicemailCall(kAccount + "/voicemails/voicemail-9", "voicemail-9", "pcrs/v9/1"));
        QTRY_VERIFY(f->registry.get<service::store::JournalStore>()->findJournalEntryByRecord("pcrs/v9/1"));
    }

    void cleanupTestCase() { f.reset(); }

    void init() { area()->clearRecord(); }

    void playedMessageMovesToOldOnce()
    {
        VoicemailEntry* voicemail = open("events/event-1");
        QVERIFY(voicemail);
        QCOMPARE(voicemail->duration(), 41);
        QVERIFY(!voicemail->isRead());
        // The details fetched again (the connection came back): still one wiring.
        controller->updateSelectedEntry();
        QTRY_COMPARE(area()->requests(Msg::kFindVoicemailbox).size(), 2);

        play(voicemail);
        QTRY_VERIFY(voicemail->isRead());
        QCOMPARE(moves().size(), 1);
        QCOMPARE(QString::fromStdString(moves().first().move().id()), QString("voicemail-1"));
        QCOMPARE(QString::fromStdString(moves().first().move().targetfolder()), QString("Old"));
        QCOMPARE(area()->message(QString(), "voicemail-1").folder, QString("Old"));

        // Played again while in "Old": nothing to move.
        QTest::ignoreMessage(QtWarningMsg, "Can't move folder because it's already in Old");
        voicemail->doMarkAsRead();
        play(voicemail);

        // Marked unread: back to the inbox, the only move after the first.
        Q_EMIT voicemail->doMarkAsUnread();
        QTRY_VERIFY(!voicemail->isRead());
        QCOMPARE(moves().size(), 2);
        QCOMPARE(QString::fromStdString(moves().last().move().targetfolder()), QString("INBOX"));
        QCOMPARE(area()->message(QString(), "voicemail-1").folder, QString("INBOX"));
    }

    void failedPlayLeavesTheMessageUnheard()
    {
        VoicemailEntry* voicemail = open("events/event-2");
        QVERIFY(voicemail);
        Q_EMIT voicemail->doPlay();
        voicemail->setState(AudioEntry::Stopped);
        QVERIFY(askedAndAnswered("voicemail-1"));
        QVERIFY(moves().isEmpty());
        QVERIFY(!voicemail->isRead());
    }

    void moveThatFailsOrGoesUnansweredChangesNothing_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("failure") << true;
        QTest::newRow("no answer") << false;
    }

    void moveThatFailsOrGoesUnansweredChangesNothing()
    {
        QFETCH(bool, answered);
        VoicemailEntry* voicemail = open("events/event-2");
        QVERIFY(voicemail);
        if (answered)
            f->sim->setFailure(Msg::kMove);
        else
            f->sim->setNoReply(Msg::kMove);
        // A scripted answer passes the area by: count what the simulator received.
        const qsizetype before = f->received(Msg::kMove).size();
        voicemails->moveToFolder(voicemail, "Old");
        QTRY_COMPARE(f->received(Msg::kMove).size(), before + 1);
        // The answer to a later request (of another message) is in: the move's, if any, came first.
        QVERIFY(askedAndAnswered("voicemail-1"));
        QVERIFY(!voicemail->isRead());
        f->sim->resetScript(Msg::kMove);
    }

    // A queue's voicemail is looked up in the queue's box; an unknown message fails the fetch.
    void mailboxAndFailure()
    {
        controller->selectEntry("events/event-4");
        VoicemailEntry* missing = controller->selectedEntry()->voicemailEntry();
        QVERIFY(missing);
        QSignalSpy failed(missing, &VoicemailEntry::updateFailed);
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(missing->folder().isEmpty());

        area()->clearRecord();
        controller->selectEntry("events/event-3");
        QTRY_COMPARE(area()->requests(Msg::kFindVoicemailbox).size(), 1);
        // The queue is not in the roster here: the own box is asked.
        QCOMPARE(
            area()->requests(Msg::kFindVoicemailbox).first().findvoicemailbox().mailbox(), std::string());
    }

    void offlineDetailsFail()
    {
        f->sim->refuseNextUpgrades(1000);
        f->sim->closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!f->account()->isOnline(), onlineTimeoutMs);
        area()->clearRecord();
        QSignalSpy failed(controller, &ui::JournalController::fetchDetailsFailed);
        controller->selectEntry("events/event-1");
        QCOMPARE(failed.size(), 1);
        // Nor does the failed fetch go out once the connection is back: the only question that
        // reaches the simulator is a later one of another message.
        f->sim->refuseNextUpgrades(0);
        QVERIFY(f->waitOnline());
        QVERIFY(askedAndAnswered("voicemail-2"));
        const QList<Msg> finds = area()->requests(Msg::kFindVoicemailbox);
        QCOMPARE(finds.size(), 1);
        QCOMPARE(QString::fromStdString(finds.first().findvoicemailbox().id()), QString("voicemail-2"));
    }
};

QTEST_MAIN(TestVoicemailService)
#include "tst_voicemailservice.moc"
