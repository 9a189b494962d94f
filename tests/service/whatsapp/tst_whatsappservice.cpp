// The WhatsApp service against the simulator on 127.0.0.238: pushed WhatsApp events of every kind
// become rows of the whatsapp table (checked through sqlite3) with their texts and content, only
// what a caught-up client stored refreshes the history and is announced, a batch whose write rolled
// back is fetched again,
// and an entry the table refuses is logged, not announced.
#include "areas/EventArea.h"
#include "areas/WhatsappArea.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/journal/JournalService.h"
#include "service/session/EventService.h"
#include "service/store/JournalStore.h"
#include "service/store/WhatsappStore.h"
#include "service/whatsapp/WhatsappService.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using pbxsim::WhatsappArea;
using service::WhatsappService;
using Event = qv::proto::event::Event;
using ClientMessage = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 238;
const QString kAccount = QStringLiteral("users/user-7");
const QString kTeam = QStringLiteral("queues/queue-4");

// The mutable accessors create the payload and the entry when they are absent, so a call can
// change the event. The pointer leads into the event that was passed in and must not outlive it.
qv::proto::whatsapp::WhatsappEntry* entryOf(Event& event)
{
    return event.mutable_payload()->mutable_whatsapp_whatsappentry();
}

// Team, sender name and the current time are fixed here, so callers vary just number and text.
// Both may be empty: an empty number makes the entry that the table refuses, and an empty text is
// used where another kind of content replaces it.
Event customer(const QString& number, const QString& text)
{
    return WhatsappArea::customerText(
        kTeam, number, QStringLiteral("Anna Berg"), text, QDateTime::currentDateTimeUtc());
}

// Takes the arguments of one recorded newWhatsappMessages signal. An announcement without entries
// gives an empty list, which is how the tests tell "announced nothing new" from "no signal at
// all", where the spy itself stays empty.
QStringList namesOf(const QList<QVariant>& arguments)
{
    QStringList names;
    for (const data::WhatsappEntryPtr& entry : arguments.at(0).value<QList<data::WhatsappEntryPtr>>())
        names << entry->name();
    return names;
}

} // namespace

// All tests share one client and one database, set up and brought online by initTestCase. Rows
// stay from test to test, so a new test should look for rows by event name or compare counts with
// one taken beforehand, not expect an empty table.
class TestWhatsappService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceStack> f;
    QSharedPointer<WhatsappService> whatsapp;
    // Both pointers come from the registry of the stack and are released before it in
    // cleanupTestCase.
    QSharedPointer<service::store::WhatsappStore> store;

    WhatsappArea* area() const { return f->sim->area<WhatsappArea>(); }

    // Reads the database through its file path and not through the connection of the store. A
    // failed query is just logged and its rows are returned as they are, so a caller that takes
    // first() relies on the query having given a row.
    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // The rows are joined with line breaks again because JSON that spans several lines would come
    // back as several strings. A missing row and an empty JSON object both give an empty object,
    // so a test that expects {} needs another query to show that the row exists.
    QJsonObject content(const QString& name)
    {
        const QStringList rows
            = db(QStringLiteral("SELECT content FROM whatsapp WHERE name = '%1';").arg(name));
        return QJsonDocument::fromJson(rows.join(QLatin1Char('\n')).toUtf8()).object();
    }

    // Pushes the event and returns the name the simulator gave it.
    QString push(const Event& event)
    {
        // The name is read right after the push, while this event is still the last one in the
        // simulator's log.
        f->sim->pushEvent(event);
        return f->sim->lastEventName();
    }

private Q_SLOTS:
    // A batch that comes while the client catches up is stored, but the history is not refreshed
    // and nothing is announced: the simulator holds its fast-forward back until the row is there.
    // Caught up, a live batch refreshes the history first and is announced after.
    void initTestCase()
    {
        qRegisterMetaType<QList<data::WhatsappEntryPtr>>();
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::store::JournalStore, 100 },
                { new service::store::WhatsappStore, 100 }, { new service::JournalService, 99 },
                { new WhatsappService, 100 } });
        whatsapp = f->registry.get<WhatsappService>();
        store = f->registry.get<service::store::WhatsappStore>();
        QVERIFY(f->startSignedOut(kAccount));
        // The event is appended while the client is signed out, so it can reach the table just
        // through the fetch after login.
        f->sim->appendEvent(customer("+4930111", "Sent while you were away"));
        const QString synced = f->sim->lastEventName();
        // The events of the fetch, without the fast-forward that ends the catching up.
        auto* log = f->sim->area<pbxsim::EventArea>();
        // Replaces the simulator's answer to a fetch with two messages: the response, tied to the
        // request by its id, and the events. Leaving out the fast-forward keeps the client in
        // "Syncing" for as long as the test needs.
        f->sim->setHandler(ClientMessage::kGetEventsRequest, [log](const ClientMessage& request) {
            qv::proto::message::ServerMessage response;
            response.set_id(request.id());
            response.mutable_geteventsresponse()->set_last_known_event(log->lastEventName().toStdString());
            qv::proto::message::ServerMessage events;
            const quint64 cached
                = pbxsim::EventArea::eventNumber(request.geteventsrequest().last_cached_event());
            // Sends what is newer than the client's last cached event. If that has number 4, event
            // 4 is left out and 5 and 6 are sent, so a repeated fetch does not bring known events
            // again.
            for (const Event& event : log->events()) {
                if (pbxsim::EventArea::eventNumber(event.name()) > cached)
                    *events.mutable_eventsevent()->add_events() = event;
            }
            return QList<qv::proto::message::ServerMessage> { response, events };
        });

        // Both signals write into this one list, so a comparison checks their order as well as
        // their number.
        QStringList happened;
        data::ui::SqlJournal* journal = f->account()->journal();
        connect(journal, &data::ui::SqlJournal::resetQuery, this, [&happened] { happened << "refresh"; });
        connect(whatsapp.data(), &WhatsappService::newWhatsappMessages, this,
            [&happened](const QList<data::WhatsappEntryPtr>& entries) {
                for (const data::WhatsappEntryPtr& entry : entries)
                    happened << entry->name();
            });
        QVERIFY(f->connectWithStoredLogin());
        QTRY_COMPARE_WITH_TIMEOUT(db(QStringLiteral("SELECT name FROM whatsapp;")), QStringList({ synced }),
            ServiceStack::onlineTimeoutMs);
        // The row alone does not show that no signal follows it. The round trip comes before the
        // check that nothing happened.
        QVERIFY(f->roundTrip());
        QCOMPARE(f->state(), QString("Syncing"));
        QCOMPARE(happened, QStringList());

        // The scripted answer has to go before the test ends, since failedBatchIsFetchedAgain
        // relies on ordinary fetches. The fast-forward it held back is then pushed by hand, naming
        // the last event in the log.
        f->sim->resetScript(ClientMessage::kGetEventsRequest);
        qv::proto::message::ServerMessage fastForward;
        fastForward.mutable_fastforwardevent()->set_last_known_event(log->lastEventName().toStdString());
        f->sim->push(fastForward);
        QVERIFY(f->waitOnline());
        // Drops whatever was recorded on the way to online, so that the next comparison sees the
        // live event alone.
        happened.clear();
        // The marker: a live event through the same road is refreshed, then announced alone.
        const QString live = push(customer("+4930111", "Are you there?"));
        QTRY_COMPARE(happened, QStringList({ "refresh", live }));
        QVERIFY(db("SELECT name FROM whatsapp;").contains(live));
        // The lambdas hold a reference to the local list, while their context object, the test,
        // lives on. Without these disconnects the signals of later tests would write into a list
        // that no longer exists.
        disconnect(journal, nullptr, this, nullptr);
        disconnect(whatsapp.data(), nullptr, this, nullptr);
    }

    void cleanupTestCase()
    {
        whatsapp.reset();
        store.reset();
        f.reset();
    }

    // The kind selects the case in the switch of eventsBecomeRows, and agent selects who sent the
    // event. The expected msg and the msg inside json must agree, because the test reads both from
    // the content column.
    void eventsBecomeRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("agent");

        const QString late = WhatsappService::errorText(131047);
        QVERIFY(late.contains("[template](do:openTemplateEditor)"));
        QTest::newRow("text") << 0 << "Hello" << QJsonObject { { "msg", "Hello" } } << false;
        QTest::newRow("template, repeated and unknown markers")
            << 1 << "Dear Anna, Anna: order 42, {{3}}"
            << QJsonObject { { "msg", "Dear Anna, Anna: order 42, {{3}}" } } << true;
        // The size is expected as a string and the preview as an empty string, not as a missing
        // key. The description serves as the message text too.
        QTest::newRow("file without preview")
            << 2 << "the bill"
            << QJsonObject { { "msg", "the bill" },
                   { "file",
                       QJsonObject { { "objectName", "assets/a-1" }, { "displayName", "bill.pdf" },
                           { "fileSize", "2048" }, { "preview", "" }, { "description", "the bill" } } } }
            << false;
        QTest::newRow("error 131047")
            << 3 << late << QJsonObject { { "msg", late }, { "isErrorMsg", 1 } } << true;
        // The event carries code 4242, yet the text expected is that of -5: codes without a text
        // of their own share one general message, which the JSON spells out word for word.
        QTest::newRow("error code without a text of its own")
            << 4 << WhatsappService::errorText(-5)
            << QJsonObject { { "msg",
                                 "Message failed to send. Something went wrong, please contact your admin." },
                   { "isErrorMsg", 1 } }
            << true;
        QTest::newRow("unknown kind")
            << 5 << "Unknown message type: 'sticker'"
            << QJsonObject { { "msg", "Unknown message type: 'sticker'" } } << false;
        // The row is still stored, with an empty object as content. Its missing msg reads as an
        // empty string in the query.
        QTest::newRow("no message") << 6 << "" << QJsonObject {} << false;
    }

    void eventsBecomeRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, msg);
        QFETCH(QJsonObject, json);
        QFETCH(bool, agent);

        // A fixed time in whole seconds lets the time and handled columns be compared exactly.
        const QDateTime time = QDateTime::fromSecsSinceEpoch(1767200000);
        // The customer's number is the same in both directions, so the number column must hold
        // +4989222 even when the agent is the sender.
        Event event = agent ? WhatsappArea::agentText(kTeam, kAccount, "+4989222", QString(), time)
                            : WhatsappArea::customerText(kTeam, "+4989222", "Bob", QString(), time);
        auto* entry = entryOf(event);
        entry->set_wamid(QStringLiteral("wamid.kind%1").arg(kind).toStdString());
        // The event starts with an empty text. Setting another kind of message replaces it, as the
        // kinds exclude one another.
        switch (kind) {
        case 0:
            entry->mutable_text_message()->set_message("Hello");
            break;
        case 1: {
            auto* templated = entry->mutable_templated_message();
            // Marker 1 occurs twice and takes "Anna" both times, marker 2 takes "42", and {{3}}
            // has no value below and must stay as it is: "Dear Anna, Anna: order 42, {{3}}".
            templated->set_template_body("Dear {{1}}, {{1}}: order {{2}}, {{3}}");
            auto* name = templated->add_placeholder_values();
            name->set_key("1");
            name->set_value("Anna");
            auto* order = templated->add_placeholder_values();
            order->set_key("2");
            order->set_value("42");
            break;
        }
        case 2: {
            auto* asset = entry->mutable_file_asset();
            asset->set_object_name("assets/a-1");
            asset->set_display_name("bill.pdf");
            asset->set_size(2048);
            asset->set_description("the bill");
            break;
        }
        case 3:
            entry->mutable_error_status_message()->set_whatsapp_code(131047);
            break;
        case 4:
            entry->mutable_error_status_message()->set_whatsapp_code(4242);
            break;
        case 5:
            entry->mutable_unknown_message()->set_message_type("sticker");
            break;
        default:
            entry->clear_msg();
            break;
        }
        // The spy must exist before the push, or it could miss the signal.
        QSignalSpy announced(whatsapp.data(), &WhatsappService::newWhatsappMessages);
        const QString name = push(event);
        // The announcement comes after the write, so the queries below need no waiting of their
        // own.
        QTRY_COMPARE(announced.size(), 1);
        QCOMPARE(namesOf(announced.first()), QStringList({ name }));
        QCOMPARE(content(name), json);
        // The columns come back as one line separated by "|". A "|" in an expected text would
        // shift the columns, and a line break would cut the row at first().
        const QStringList row = db(QStringLiteral("SELECT json_extract(content, '$.msg'), number, handled, "
                                                  "time FROM whatsapp WHERE name = '%1';")
                                       .arg(name))
                                    .first()
                                    .split(QLatin1Char('|'));
        QCOMPARE(row.at(0), msg);
        QCOMPARE(row.at(1), QString("+4989222"));
        // What an agent sent is handled when it was sent.
        QCOMPARE(row.at(2), agent ? QString::number(time.toSecsSinceEpoch()) : QString("-1"));
        QCOMPARE(row.at(3), QString::number(time.toSecsSinceEpoch()));
        // An error's text comes with the system contact as its sender.
        const data::WhatsappEntryPtr made = WhatsappService::entryFromEvent(
            f->sim->area<pbxsim::EventArea>()->events().last(), f->account());
        QCOMPARE(made->msg(), msg);
        QCOMPARE(made->type() == data::WhatsappEntry::Error, kind == 3 || kind == 4);
        QCOMPARE(made->sender() && made->sender()->name() == "meta/system", kind == 3 || kind == 4);
    }

    // Reactions leave no row; a batch of them still goes through the store and announces nothing new.
    void reactionsAreNotStored()
    {
        // Earlier tests have left rows, so the checks below count from here.
        const int before = db("SELECT count(*) FROM whatsapp;").first().toInt();
        Event text = customer("+4940333", "One");
        Event reaction = customer("+4940333", QString());
        entryOf(reaction)->mutable_reaction();
        Event error = WhatsappArea::agentText(
            kTeam, kAccount, "+4940333", QString(), QDateTime::currentDateTimeUtc());
        entryOf(error)->mutable_error_status_message()->set_whatsapp_code(131047);
        QSignalSpy announced(whatsapp.data(), &WhatsappService::newWhatsappMessages);
        qv::proto::message::ServerMessage batch;
        QStringList names;
        // Appending puts an event into the log without sending it. The batch then takes the logged
        // copies, so the three go out in one message and lead to one announcement.
        for (Event event : { text, reaction, error }) {
            f->sim->appendEvent(event);
            names << f->sim->lastEventName();
            *batch.mutable_eventsevent()->add_events() = f->sim->area<pbxsim::EventArea>()->events().last();
        }
        f->sim->push(batch);
        QTRY_COMPARE(announced.size(), 1);
        // Index 1, the reaction, is missing. The error is an entry like any other, hence two new
        // rows.
        QCOMPARE(namesOf(announced.first()), QStringList({ names.at(0), names.at(2) }));
        QCOMPARE(db("SELECT count(*) FROM whatsapp;").first().toInt(), before + 2);

        // Without clearing, the earlier announcement would satisfy the next wait at once.
        announced.clear();
        push(reaction);
        QTRY_COMPARE(announced.size(), 1);
        QCOMPARE(namesOf(announced.first()), QStringList());
        QCOMPARE(db("SELECT count(*) FROM whatsapp;").first().toInt(), before + 2);
    }

    // An entry the table refuses (no number) is logged and left out of the announcement; the rest of
    // its batch is stored and announced.
    void refusedEntryIsNotAnnounced()
    {
        Event numberless = customer(QString(), "Who am I?");
        Event good = customer("+4940444", "Hello again");
        QSignalSpy announced(whatsapp.data(), &WhatsappService::newWhatsappMessages);
        qv::proto::message::ServerMessage batch;
        QStringList names;
        for (const Event& event : { numberless, good }) {
            f->sim->appendEvent(event);
            names << f->sim->lastEventName();
            *batch.mutable_eventsevent()->add_events() = f->sim->area<pbxsim::EventArea>()->events().last();
        }
        // Has to be set before the push that causes the warning. It also makes the warning a
        // requirement: the test fails if no message with this text and the name of the numberless
        // event is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("WhatsApp entry not stored.*" + names.first()));
        f->sim->push(batch);
        QTRY_COMPARE(announced.size(), 1);
        QCOMPARE(namesOf(announced.first()), QStringList({ names.last() }));
        QCOMPARE(db(QStringLiteral("SELECT count(*) FROM whatsapp WHERE name = '%1';").arg(names.first())),
            QStringList({ "0" }));
    }

    // A batch whose write rolls back is announced never and fetched again until it is stored; then
    // it is announced once.
    void failedBatchIsFetchedAgain()
    {
        auto events = f->registry.get<service::EventService>();
        events->setRefetchDelay(50);
        // The limit is raised so that the failures provoked here stay below it, and is put back at
        // the end of the test.
        events->setFailureLimit(1000);
        // A temporary trigger belongs to the connection that creates it, so it must be made on the
        // store's own. It makes the insert fail for entries whose wamid begins with
        // "wamid.refused" and leaves others alone.
        QSqlQuery(store->db())
            .exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON whatsapp WHEN NEW.wamid LIKE 'wamid.refused%' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        QSignalSpy announced(whatsapp.data(), &WhatsappService::newWhatsappMessages);
        // Counts the fetches among all messages received since the simulator started, so it is of
        // use just as a difference: with 3 before the push, the test waits for 5.
        const auto fetches = [this] {
            int count = 0;
            for (const auto& received : f->sim->received())
                count += received.message.msg_case() == ClientMessage::kGetEventsRequest;
            return count;
        };
        const int before = fetches();
        Event refused = customer("+4940555", "Refused at first");
        entryOf(refused)->set_wamid("wamid.refused");
        const QString name = push(refused);
        // Fetched again, and again while the table refuses it.
        QTRY_VERIFY(fetches() >= before + 2);
        QCOMPARE(announced.size(), 0);
        QCOMPARE(db(QStringLiteral("SELECT count(*) FROM whatsapp WHERE name = '%1';").arg(name)),
            QStringList({ "0" }));

        // Dropped on the same connection, as no other one knows the trigger. The next fetch can
        // then store the entry without a new push.
        QVERIFY(QSqlQuery(store->db()).exec("DROP TRIGGER refuse;"));
        QTRY_COMPARE(db(QStringLiteral("SELECT count(*) FROM whatsapp WHERE name = '%1';").arg(name)),
            QStringList({ "1" }));
        // However often the batch was fetched, its entry is expected in a single announcement.
        QTRY_COMPARE(announced.size(), 1);
        QCOMPARE(namesOf(announced.first()), QStringList({ name }));
        events->setFailureLimit(service::EventService::defaultFailureLimit);
    }
};

QTEST_MAIN(TestWhatsappService)
#include "tst_whatsappservice.moc"
