// A long catch-up of the server's event stream: 100,000 chat events in frames of 100, decoded and
// handed to the event service, which works through them in batches with one database transaction
// each (the last cached id in client.db) and hands each batch to the chat service, which stores
// its messages, as after a reconnect. Reported: events per second, the longest turn of the event
// loop while the catch-up runs, the wall time beside the CPU time, and the catch-up's time as a
// multiple of its yardstick "ParseAndInsert": protobuf's parsing of the same frames and one
// transaction inserting the same rows with one prepared statement. "BareParse" is the parsing
// alone. Prints figures and asserts nothing.

#include "../tests/service/connection/ConnectionFixture.h"
#include "service/store/ChatMessageStore.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int eventCount = 100000;
constexpr int eventsPerFrame = 100;

// The frames of one catch-up, numbered from first.
std::vector<std::string> makeFrames(quint64 first)
{
    std::vector<std::string> frames;
    quint64 number = first;
    for (int f = 0; f < eventCount / eventsPerFrame; ++f) {
        qv::proto::message::ServerMessage message;
        for (int e = 0; e < eventsPerFrame; ++e) {
            auto* event = message.mutable_eventsevent()->add_events();
            event->set_name("events/event-" + std::to_string(number++));
            event->set_source("users/user-2");
            event->set_target("users/user-7");
            event->mutable_update_time()->set_seconds(1700000000 + qint64(number));
            auto* text = event->mutable_payload()->mutable_chat_textmessage();
            text->set_message(
                "A message of an ordinary length, with a few words in it " + std::to_string(number));
        }
        frames.push_back(message.SerializeAsString());
    }
    return frames;
}

struct Consumer
{
    long received = 0;
    void onChat(const QList<qv::proto::event::Event>& events) { received += events.size(); }
};

// Lives to the end of the process: its account must not outlive the application object. The chat
// service stores what it is handed once a chat store is registered, as in the client.
ConnectionFixture& fixture()
{
    static ConnectionFixture* f = nullptr;
    if (!f) {
        f = new ConnectionFixture(89, false);
        f->add(new service::store::ChatMessageStore, 100);
        f->start();
        if (!QTest::qWaitFor([] { return f->account()->storeState() == data::Account::StoreReady; }, 60000))
            return *f;
        // The two users of the frames, as the roster would hold them.
        QSqlQuery roster(f->registry.get<service::StoreService>()->store());
        roster.exec(QStringLiteral("INSERT INTO roster (name, username, type) VALUES "
                                   "('users/user-2', 'user2', 0), ('users/user-7', 'user7', 0)"));
    }
    return *f;
}

// The yardstick of a catch-up of these frames: parse them and insert their rows in one
// transaction with one prepared statement. The rows are removed again afterwards. Milliseconds.
double parseAndInsert(const std::vector<std::string>& frames)
{
    QSqlDatabase db = fixture().registry.get<service::StoreService>()->store();
    QElapsedTimer timer;
    timer.start();
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, "
                       "type) VALUES (?, (SELECT id FROM roster WHERE name = ?), "
                       "(SELECT id FROM roster WHERE name = ?), ?, ?, 0)"));
    for (const std::string& frame : frames) {
        qv::proto::message::ServerMessage message;
        message.ParseFromArray(frame.data(), int(frame.size()));
        for (const auto& event : message.eventsevent().events()) {
            insert.addBindValue(QStringLiteral("yardstick/") + QString::fromStdString(event.name()));
            insert.addBindValue(QString::fromStdString(event.source()));
            insert.addBindValue(QString::fromStdString(event.target()));
            insert.addBindValue(QString::fromStdString(event.payload().chat_textmessage().message()));
            insert.addBindValue(qint64(event.update_time().seconds()) * 1000);
            insert.exec();
        }
    }
    db.commit();
    const double ms = timer.nsecsElapsed() / 1e6;
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM chatmessage WHERE event_id LIKE 'yardstick/%'"));
    return ms;
}

void EventStream(benchmark::State& state)
{
    static ConnectionFixture& f = fixture();
    static Consumer consumer;
    static bool started = false;
    if (!started) {
        if (f.account()->storeState() != data::Account::StoreReady)
            state.SkipWithError("the client database did not open");
        f.registry.get<service::EventService>()->subscribe(
            &consumer, &Consumer::onChat, service::EventService::GroupedPayload::Chat);
        started = true;
    }
    auto events = f.registry.get<service::EventService>();
    qv::proto::event::GetEventsResponse response;
    quint64 next = 1;
    double longestTurnMs = 0;
    double yardstickMs = 0;
    double catchUpMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::string> frames = makeFrames(next);
        next += eventCount;
        response.set_last_known_event("events/event-" + std::to_string(next - 1));
        events->onMessage(response);
        yardstickMs += parseAndInsert(frames);
        QElapsedTimer wall;
        wall.start();
        state.ResumeTiming();

        // A zero timer measures how long the event loop is kept from other work.
        QElapsedTimer turn;
        turn.start();
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestTurnMs = std::max(longestTurnMs, turn.nsecsElapsed() / 1e6);
            turn.restart();
        });
        probe.start();
        // One frame per turn of the event loop, as the socket delivers them.
        for (const std::string& frame : frames) {
            qv::proto::message::ServerMessage message;
            message.ParseFromArray(frame.data(), int(frame.size()));
            events->onMessage(message.eventsevent());
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        while (events->processingEvents())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        probe.stop();
        catchUpMs += wall.nsecsElapsed() / 1e6;
    }
    benchmark::DoNotOptimize(consumer.received);
    state.counters["events/s"]
        = benchmark::Counter(double(eventCount) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["longest_turn_ms"] = longestTurnMs;
    state.counters["last_batch_size"] = events->batchSize();
    state.counters["yardstick_ms"] = yardstickMs / double(state.iterations());
    state.counters["x_yardstick"] = yardstickMs > 0 ? catchUpMs / yardstickMs : 0;
    state.SetLabel("chat catch-up: wall (Time) beside CPU");
}
BENCHMARK(EventStream)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BareParse(benchmark::State& state)
{
    const std::vector<std::string> frames = makeFrames(1);
    long parsed = 0;
    for (auto _ : state) {
        for (const std::string& frame : frames) {
            qv::proto::message::ServerMessage message;
            parsed += message.ParseFromArray(frame.data(), int(frame.size()));
        }
    }
    benchmark::DoNotOptimize(parsed);
    state.counters["events/s"]
        = benchmark::Counter(double(eventCount) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::printf("bench_eventstream: %d events in frames of %d\n", eventCount, eventsPerFrame);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
