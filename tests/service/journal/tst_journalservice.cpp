// The journal service against the simulator on 127.0.0.160: pushed journal events of every kind
// become rows of the client database (checked through sqlite3), notes go out and come back as
// their echo, read marks, discards and the outcome toasts.
#include "JournalEvents.h"
#include "areas/EventArea.h"
#include "areas/JournalArea.h"
#include "areas/LabelArea.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "data/label/LabelListModel.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/label/LabelService.h"
#include "service/session/EventService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/toast/ToastService.h"
#include "support/DeviceFixture.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using data::Account;
using pbxsim::JournalArea;

namespace {

constexpr int hostNumber = 160;
constexpr int onlineTimeoutMs = 20000;
const QString kAccount = QStringLiteral("users/user-7");

qv::proto::api::CreateSessionResponse sessionResponse()
{
    qv::proto::api::CreateSessionResponse response;
    auto* info = response.mutable_user_info();
    info->set_name("Alice Example");
    info->mutable_identity()->set_userid(7);
    return response;
}

qv::proto::event::Event journalEvent(const QString& source, const QString& target, const QString& displayName,
    const QString& record, int result = 1)
{
    qv::proto::event::Event event
        = journaltest::journalCall(source, target, record, qv::proto::call::Result(result));
    auto* entry = journaltest::entryOf(event);
    entry->set_display_name(displayName.toStdString());
    auto* label = entry->add_labels();
    label->set_name("labels/label-1");
    label->set_display_name("Customer's \"tier\"");
    label->set_value("gold");
    label->set_visible(true);
    return event;
}

} // namespace

class TestJournalService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    QSharedPointer<service::JournalService> journal;

    JournalArea* area() const { return f->sim->area<JournalArea>(); }

    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::store::JournalStore, 100 },
                { new service::store::NoteStore, 100 }, { new service::JournalService, 99 },
                { new service::NoteService, 100 }, { new service::LabelService, 100 } });
        journal = f->registry.get<service::JournalService>();
        QVERIFY(f->startSimulator());
        f->sim->setSessionResponse(sessionResponse());
        QVERIFY(f->startSignedOut(kAccount));
        area()->setUserName(kAccount);
    }

    void cleanupTestCase()
    {
        journal.reset();
        f.reset();
    }

    void eventsBeforeAndAfterTheFastForwardBecomeRows()
    {
        // Kinds of targets and sources: a user, a team queue and its agent, a voicemail box, a fax
        // device, an AI agent, an unknown extension and a trunk; one before the connection.
        f->sim->area<pbxsim::EventArea>()->appendEvent(
            journalEvent("trunks/trunk-1", kAccount, "Before", "pcrs/c1/1", 2));
        QVERIFY(f->signIn());
        QTRY_COMPARE(
            db("SELECT name, displayName, result FROM journal;"), QStringList({ "events/event-1|Before|2" }));

        QSignalSpy added(journal.data(), &service::JournalService::entryAdded);
        const QStringList targets { "queues/queue-3", "queues/queue-3/agents/agent-7",
            kAccount + "/voicemails/voicemail-1", "queues/queue-3/faxdevices/faxdevice-1",
            "aiagents/aiagent-2", "extensions/unknown" };
        for (int i = 0; i < targets.size(); ++i)
            f->sim->pushEvent(journalEvent("trunks/trunk-1", targets.at(i), QStringLiteral("Live %1").arg(i),
                QStringLiteral("pcrs/c%1/1").arg(i + 2)));
        QTRY_COMPARE(db("SELECT count(*) FROM journal;"), QStringList({ "7" }));
        QTRY_COMPARE(added.size(), 6);
        QCOMPARE(db("SELECT cce FROM journal WHERE target = 'queues/queue-3';"), QStringList({ "1" }));
        const QStringList labels = db("SELECT json(labels) FROM journal WHERE name = 'events/event-1';");
        QCOMPARE(labels.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(labels.first().toUtf8())
                     .object()
                     .value("Customer's \"tier\"")
                     .toObject()
                     .value("val"),
            QJsonValue("gold"));
        // The account's list shows them.
        QTRY_COMPARE(f->account()->journal()->count(), 7);
    }

    void noteGoesOutAndItsEchoIsStored()
    {
        journal->sendJournalNote("events/event-1", "<i>call back</i> tomorrow", 3);
        QTRY_COMPARE(area()->notes().size(), 1);
        QCOMPARE(QString::fromStdString(area()->notes().first().event_name()), QString("events/event-1"));
        QCOMPARE(area()->notes().first().symbol(), qv::proto::call::JournalNote::CLOCK);
        QTRY_COMPARE(db("SELECT json_extract(annotations, '$.notes[0].message'), json_extract(annotations, "
                        "'$.last_symbol') FROM journal WHERE name = 'events/event-1';"),
            QStringList({ "<i>call back</i> tomorrow|3" }));
        // The own note names its author, though the roster does not list the user.
        const data::JournalEntryPtr entry
            = f->registry.get<service::store::JournalStore>()->findJournalEntryByName("events/event-1");
        QVERIFY(entry && entry->journalAnnotationList()->first());
        QCOMPARE(entry->journalAnnotationList()->first()->authorName(), QString("Alice Example"));
    }

    // Only the five note symbols have a number on the wire; the record's own ones go out as none.
    void noteSymbolOnTheWire_data()
    {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("sent");
        QTest::newRow("check mark") << 5 << int(qv::proto::call::JournalNote::CHECK_MARK);
        QTest::newRow("recording") << 6 << 0;
        QTest::newRow("whatsapp") << 7 << 0;
        QTest::newRow("negative") << -1 << 0;
    }

    void noteSymbolOnTheWire()
    {
        QFETCH(int, symbol);
        QFETCH(int, sent);
        const qsizetype before = area()->notes().size();
        journal->sendJournalNote("events/event-1", "symbol", symbol);
        QTRY_COMPARE(area()->notes().size(), before + 1);
        QCOMPARE(int(area()->notes().last().symbol()), sent);
    }

    void labelSetAndRemovedThroughTheEcho()
    {
        journal->sendJournalLabel("events/event-2", "a.b's", "x");
        QTRY_COMPARE(
            db("SELECT json_extract(labels, '$.\"a.b''s\".val') FROM journal WHERE name = 'events/event-2';"),
            QStringList({ "x" }));
        journal->removeJournalLabel("events/event-2", "a.b's");
        QTRY_COMPARE(db("SELECT ifnull(json_type(labels, '$.\"a.b''s\"'), 'none') FROM journal WHERE name = "
                        "'events/event-2';"),
            QStringList({ "none" }));
    }

    // One note's label operations apply in order: a label set and then removed is gone, one removed
    // and then set is there; each operation leaves a line in the entry's annotations, and a label
    // an AI agent sets is marked as the agent's.
    void labelOperationsOfOneNote()
    {
        qv::proto::event::Event event;
        event.set_source("aiagents/aiagent-3");
        event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
        auto* note = event.mutable_payload()->mutable_call_journalnote();
        note->set_event_name("events/event-2");
        const QList<std::pair<bool, QString>> ops
            = { { true, "first" }, { false, "first" }, { false, "second" }, { true, "second" } };
        for (const auto& [set, name] : ops) {
            auto* op = note->add_label_operations();
            op->set_type(set ? qv::proto::call::LabelOp::SET : qv::proto::call::LabelOp::REMOVE);
            op->set_display_name(name.toStdString());
            op->set_value("v");
        }
        // The label set and removed through the echo above left its two lines already.
        const QString count = QStringLiteral(
            "SELECT ifnull(json_array_length(annotations, '$.annotations'), 0) FROM journal WHERE name = "
            "'events/event-2';");
        const int before = db(count).value(0).toInt();
        f->sim->pushEvent(event);
        QTRY_COMPARE(db(count), QStringList({ QString::number(before + 4) }));
        QCOMPARE(db("SELECT ifnull(json_type(labels, '$.first'), 'none'), json_extract(labels, '$.second.s') "
                    "FROM journal WHERE name = 'events/event-2';"),
            QStringList({ QStringLiteral("none|%1").arg(int(data::Label::Ai)) }));
        const QStringList texts
            = db("SELECT json_extract(value, '$.message') || '@' || json_extract(value, "
                 "'$.eventId') FROM journal, json_each(journal.annotations, '$.annotations') "
                 "WHERE name = 'events/event-2';");
        QCOMPARE(texts.size(), before + 4);
        const QStringList last = texts.mid(before);
        const QString name = f->sim->lastEventName();
        QVERIFY2(last.at(0).endsWith(" added the label first@" + name), qPrintable(last.at(0)));
        QVERIFY2(last.at(1).endsWith(" removed the label first@" + name + "/1"), qPrintable(last.at(1)));
        QVERIFY2(last.at(3).endsWith(" added the label second@" + name + "/3"), qPrintable(last.at(3)));

        // A later change of the same label is a line of its own in the entry's list.
        note->clear_label_operations();
        auto* again = note->add_label_operations();
        again->set_type(qv::proto::call::LabelOp::SET);
        again->set_display_name("first");
        again->set_value("w");
        f->sim->pushEvent(event);
        QTRY_COMPARE(db(count), QStringList({ QString::number(before + 5) }));
        const data::JournalEntryPtr entry
            = f->registry.get<service::store::JournalStore>()->findJournalEntryByName("events/event-2");
        QVERIFY(entry);
        QCOMPARE(entry->journalAnnotationList()->rowCount(), before + 5);
    }

    void outcomeToasts_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("toast");
        QTest::newRow("permissions")
            << int(JournalArea::Outcome::CreateJournalNoteResponse_Outcome_OUTCOME_PERMISSIONS)
            << "You have insufficient permissions to create journal notes, please contact your admin.";
        QTest::newRow("not found") << int(
            JournalArea::Outcome::CreateJournalNoteResponse_Outcome_OUTCOME_NOTFOUND)
                                   << "Journal entry not found, can not create journal note.";
        QTest::newRow("error") << int(JournalArea::Outcome::CreateJournalNoteResponse_Outcome_OUTCOME_ERROR)
                               << "Something went wrong creating the journal note.";
    }

    void outcomeToasts()
    {
        QFETCH(int, outcome);
        QFETCH(QString, toast);
        area()->setNoteOutcome(JournalArea::Outcome(outcome));
        QSignalSpy warnings(f->registry.get<service::ToastService>().data(), &service::ToastService::warning);
        journal->sendJournalNote("events/event-3", "refused", 1);
        QTRY_COMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), toast);
        area()->setNoteOutcome(JournalArea::Outcome::CreateJournalNoteResponse_Outcome_OUTCOME_SUCCESS);
        QCOMPARE(
            db("SELECT count(*) FROM journal WHERE annotations LIKE '%refused%';"), QStringList({ "0" }));
    }

    void markHandledSendsRecordAndType()
    {
        journal->onToggleHandled("events/event-4", true);
        QTRY_COMPARE(area()->annotations().size(), 1);
        QCOMPARE(QString::fromStdString(area()->annotations().first().record()), QString("pcrs/c4/1"));
        QCOMPARE(area()->annotations().first().handled_type(), qv::proto::call::JournalAnnotation::HANDLED);
        QVERIFY(db("SELECT handled FROM journal WHERE name = 'events/event-4';").first().toLongLong() > 0);
    }

    // Without a connection, also in the loss state of a connection dropped during a call, a read
    // mark waits and goes out with the next connection.
    void readMarkWaitsWhileOffline_data()
    {
        QTest::addColumn<bool>("duringCall");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("record");
        QTest::newRow("offline") << false << "events/event-5"
                                 << "pcrs/c5/1";
        QTest::newRow("connection lost during a call") << true << "events/event-6"
                                                       << "pcrs/c6/1";
    }

    void readMarkWaitsWhileOffline()
    {
        QFETCH(bool, duringCall);
        QFETCH(QString, entry);
        QFETCH(QString, record);
        QVERIFY(f->waitOnline());
        area()->clearRecord();
        auto call = QSharedPointer<data::call::Phonecall>::create();
        if (duringCall) {
            call->setCurrentDevice(DeviceFixture::device(DeviceFixture::desk(11, QStringLiteral("desk"))));
            f->account()->calls()->addNewCall(call);
        }
        f->sim->refuseNextUpgrades(1000);
        f->sim->closeConnections();
        if (duringCall)
            QTRY_COMPARE_WITH_TIMEOUT(f->connectionState(), int(Account::ConnectionLoss), onlineTimeoutMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!f->account()->isOnline(), onlineTimeoutMs);
        journal->onToggleHandled(entry, true);
        QCOMPARE(journal->pendingHandledCount(), 1);
        if (duringCall)
            f->account()->calls()->removeById(call->id());
        f->sim->refuseNextUpgrades(0);
        QVERIFY(f->waitOnline());
        QTRY_COMPARE(area()->annotations().size(), 1);
        QCOMPARE(QString::fromStdString(area()->annotations().first().record()), record);
        QCOMPARE(journal->pendingHandledCount(), 0);
    }

    // The label catalogue: every refresh asks once, and every list replaces it, asked for or not.
    void labelCatalogue()
    {
        data::LabelListModel* catalogue = f->account()->allLabels();
        const auto label = [](int id, const char* name) {
            qv::proto::legacy::Label label;
            label.set_id(id);
            label.set_displayname(name);
            label.set_visible(true);
            return label;
        };
        pbxsim::LabelArea* labels = f->sim->area<pbxsim::LabelArea>();
        labels->setLabels({ label(1, "Topic"), label(2, "Priority") });
        QSignalSpy refreshed(catalogue, &data::LabelListModel::refreshed);
        Q_EMIT catalogue->doRefresh();
        Q_EMIT catalogue->doRefresh();
        QTRY_COMPARE(refreshed.size(), 2);
        QCOMPARE(labels->requests(), 2);
        QCOMPARE(catalogue->count(), 2);

        labels->setLabels({ label(3, "Campaign") });
        f->sim->push(labels->labelList());
        QTRY_COMPARE(refreshed.size(), 3);
        QCOMPARE(catalogue->count(), 1);
        QCOMPARE(catalogue->labels().first()->displayName(), QString("Campaign"));

        labels->setLabels({});
        f->sim->push(labels->labelList());
        QTRY_COMPARE(catalogue->count(), 0);
    }

    void discardDeletesTheRows()
    {
        qv::proto::event::Event discard;
        discard.mutable_payload()->mutable_event_discard()->set_type(qv::proto::event::Discard::JOURNAL);
        discard.mutable_payload()->mutable_event_discard()->set_last_deleted_event("events/event-3");
        f->sim->pushEvent(discard);
        QTRY_COMPARE(db("SELECT count(*) FROM journal WHERE CAST(substr(name, 14) AS INT) <= 3;"),
            QStringList({ "0" }));
        QVERIFY(db("SELECT count(*) FROM journal;").first().toInt() > 0);
    }

    // A journal write that fails (a fault injected into the table) rolls its batch back, and the
    // batch is fetched again, with what came after it, until it is stored; nothing of it counts as
    // stored meanwhile.
    void failedWriteFetchesTheBatchAgain()
    {
        const auto events = f->registry.get<service::EventService>();
        events->setRefetchDelay(100);
        // A failure that ends is retried for as long as it lasts here.
        events->setFailureLimit(1000000);
        db("CREATE TRIGGER injected_fault BEFORE INSERT ON journal WHEN NEW.displayName = 'Poison' "
           "BEGIN SELECT RAISE(ABORT, 'injected fault'); END;");
        const auto fetches
            = [this] { return f->received(qv::proto::message::ClientMessage::kGetEventsRequest).size(); };
        const qsizetype fetchesBefore = fetches();
        QSignalSpy added(journal.data(), &service::JournalService::entryAdded);
        f->sim->pushEvent(journalEvent("trunks/trunk-1", kAccount, "Poison", "pcrs/p1/1"));
        QTRY_VERIFY(events->refetchPending());
        f->sim->pushEvent(journalEvent("trunks/trunk-1", kAccount, "After", "pcrs/p2/1"));
        QTRY_VERIFY(fetches() >= fetchesBefore + 2);
        QCOMPARE(db("SELECT count(*) FROM journal WHERE displayName IN ('Poison', 'After');"),
            QStringList({ "0" }));
        QCOMPARE(added.size(), 0);

        db("DROP TRIGGER injected_fault;");
        QTRY_COMPARE(db("SELECT displayName FROM journal WHERE displayName IN ('Poison', 'After') "
                        "ORDER BY CAST(substr(name, 14) AS INT);"),
            QStringList({ "Poison", "After" }));
        QTRY_VERIFY(!events->refetchPending());
        QCOMPARE(db("SELECT value FROM settings WHERE key = 'eventsEvent~lastCached';"),
            QStringList({ f->sim->lastEventName() }));
    }

    // An event that fails each time it comes is skipped after a bounded number of attempts, and the
    // stream goes on with the events after it; the user is warned once, however many are skipped.
    void unstorableEventIsSkipped()
    {
        const auto events = f->registry.get<service::EventService>();
        events->setRefetchDelay(50);
        events->setFailureLimit(service::EventService::defaultFailureLimit);
        db("CREATE TRIGGER injected_fault BEFORE INSERT ON journal WHEN NEW.displayName LIKE 'Broken%' "
           "BEGIN SELECT RAISE(ABORT, 'injected fault'); END;");
        const auto fetches
            = [this] { return f->received(qv::proto::message::ClientMessage::kGetEventsRequest).size(); };
        const qsizetype fetchesBefore = fetches();
        QSignalSpy warnings(f->registry.get<service::ToastService>().data(), &service::ToastService::warning);
        for (const char* name : { "Broken 1", "Fine 1", "Broken 2", "Fine 2" })
            f->sim->pushEvent(
                journalEvent("trunks/trunk-1", kAccount, name, QStringLiteral("pcrs/%1/1").arg(name)));
        QTRY_COMPARE_WITH_TIMEOUT(db("SELECT displayName FROM journal WHERE displayName LIKE 'Broken%' OR "
                                     "displayName LIKE 'Fine%' ORDER BY CAST(substr(name, 14) AS INT);"),
            QStringList({ "Fine 1", "Fine 2" }), 20000);
        QTRY_VERIFY(!events->refetchPending());
        QCOMPARE(db("SELECT value FROM settings WHERE key = 'eventsEvent~lastCached';"),
            QStringList({ f->sim->lastEventName() }));
        // Each broken event came the number of times allowed: no more fetches than that.
        QVERIFY(fetches() - fetchesBefore <= 2 * service::EventService::defaultFailureLimit);
        QCOMPARE(warnings.size(), 1);
        db("DROP TRIGGER injected_fault;");
    }
};

QTEST_MAIN(TestJournalService)
#include "tst_journalservice.moc"
