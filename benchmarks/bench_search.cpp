// The global search while the user types, over 100,000 stored chat messages and a roster of 1,000
// colleagues: the search controller with its real providers, fed one character at a time as a
// search field feeds it: every 120 ms (one search, after the pause that follows the last character)
// and every 600 ms (a search after every character, the short texts with many hits among them).
// Measured: the longest turn of the GUI thread's event loop over the whole typing (the window's
// longest freeze; the goal is none over 50 ms) and the time of the search itself. Beside it, the
// ceilings: the same hits counted and the newest one read with one plain LIKE scan, and with an
// FTS5 index over the same rows. The client database lives in a temporary directory; 127.0.0.226 is
// reserved for it though no simulator is started. Prints figures and asserts nothing.

#include "../tests/service/connection/ConnectionFixture.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/journal/JournalService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/provider/ChatSearchProvider.h"
#include "service/provider/ContactsSearchProvider.h"
#include "service/provider/JournalSearchProvider.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/provider/QuveraPhonebookSearchProvider.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/JournalStore.h"
#include "ui/search/SearchController.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kHostNumber = 226;
constexpr int kMessages = 100000;
constexpr int kColleagues = 1000;
// The texts typed: one that one message in 50 holds, and a name that no message holds (the index
// on the time is then walked to its end for the newest hit).
const QString kTexts[] = { QStringLiteral("lab results"), QStringLiteral("Hoffmann") };

ConnectionFixture* s_f = nullptr;
QSharedPointer<ui::SearchController> s_controller;
bool s_fts = false;

QSqlDatabase db()
{
    return s_f->registry.get<service::StoreService>()->store();
}

const char* const kWords[] = { "meeting", "invoice", "customer", "release", "lunch", "report", "call",
    "ticket", "server", "deadline", "budget", "slides", "review", "holiday", "train", "office", "printer",
    "coffee", "contract", "offer", "delivery", "update", "backup", "schedule", "question", "answer", "draft",
    "notes", "agenda", "project", "feedback", "support", "hotline", "team", "weekend", "monday", "friday" };

void fill()
{
    QSqlDatabase store = db();
    store.transaction();
    QSqlQuery roster(store);
    roster.prepare(QStringLiteral("INSERT INTO roster (name, username, type) VALUES (?, ?, 0)"));
    for (int i = 1; i <= kColleagues + 1; ++i) {
        roster.addBindValue(QStringLiteral("users/user-%1").arg(i));
        roster.addBindValue(QStringLiteral("user%1").arg(i));
        roster.exec();
    }
    QSqlQuery insert(store);
    insert.prepare(
        QStringLiteral("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, type) "
                       "VALUES (?, ?, ?, ?, ?, 0)"));
    constexpr int words = int(std::size(kWords));
    for (int i = 0; i < kMessages; ++i) {
        const int partner = 2 + i % 200;
        const bool inbound = i % 3 != 0;
        QString text
            = QStringLiteral("%1 %2 %3 about the %4 no. %5")
                  .arg(QLatin1String(kWords[i % words]), QLatin1String(kWords[(i * 7) % words]),
                      QLatin1String(kWords[(i * 13) % words]), QLatin1String(kWords[(i * 29) % words]))
                  .arg(i);
        if (i % 50 == 7)
            text += QStringLiteral(", and the lab results are in");
        insert.addBindValue(QStringLiteral("events/event-%1").arg(5000000000LL + i));
        insert.addBindValue(inbound ? partner : 1);
        insert.addBindValue(inbound ? 1 : partner);
        insert.addBindValue(text);
        insert.addBindValue(1700000000000LL + i * 1000LL);
        insert.exec();
    }
    store.commit();
    // The ceiling's index: SQLite's own full-text search over the same texts, where it is built in.
    QSqlQuery fts(store);
    s_fts
        = fts.exec(QStringLiteral("CREATE VIRTUAL TABLE bench_fts USING fts5(content, content='chatmessage', "
                                  "content_rowid='id')"))
        && fts.exec(QStringLiteral("INSERT INTO bench_fts(bench_fts) VALUES('rebuild')"));
    if (!s_fts)
        std::printf("bench_search: no FTS5 here (%s)\n", qPrintable(fts.lastError().text()));

    data::roster::RosterList* list = s_f->account()->roster();
    for (int i = 2; i <= kColleagues + 1; ++i) {
        auto user = data::RosterUser::newShared(QStringLiteral("users/user-%1").arg(i));
        user->setFullName(QStringLiteral("%1 Colleague %2").arg(QLatin1String(kWords[i % words])).arg(i));
        user->setPhoneNumber(QString::number(100 + i));
        list->addItem(user);
    }
}

struct Turns
{
    double longestMs = 0;
    double searchMs = 0;
    int hits = 0;
};

// Types the text one character at a time into the controller, as the search field does, then waits
// until the search that the pause starts has counted its hits; a zero timer measures every turn.
Turns typeAndSearch(const QString& typed, int keystrokeMs)
{
    Turns turns;
    QObject context;
    auto chat = s_f->registry.get<service::provider::ChatSearchProvider>();
    // An empty field first, and its own search done before the typing starts.
    s_controller->search(QString());
    QElapsedTimer cleared;
    cleared.start();
    while (cleared.elapsed() < ui::SearchController::SearchDelayMs + 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    bool searched = false;
    QElapsedTimer searchTimer;
    QObject::connect(chat.data(), &service::provider::ChatSearchProvider::countChanged, &context, [&] {
        // The count of the whole text, once it is typed.
        if (chat->allCount() > 0 && !searched && s_controller->query() == typed) {
            searched = true;
            turns.hits = chat->allCount();
            turns.searchMs = searchTimer.nsecsElapsed() / 1e6 - ui::SearchController::SearchDelayMs;
        }
    });
    for (int i = 1; i <= typed.size(); ++i) {
        QTimer::singleShot(i * keystrokeMs, &context, [i, &searchTimer, typed] {
            s_controller->search(typed.left(i));
            searchTimer.start();
        });
    }
    QElapsedTimer turn;
    turn.start();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        turns.longestMs = std::max(turns.longestMs, turn.nsecsElapsed() / 1e6);
        turn.restart();
    });
    probe.start();
    // Typing, the pause and a second and a half for the search (a text without hits sends no count).
    QElapsedTimer total;
    total.start();
    const qint64 end = typed.size() * keystrokeMs + ui::SearchController::SearchDelayMs + 1500;
    while (total.elapsed() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    probe.stop();
    turns.longestMs = std::max(turns.longestMs, turn.nsecsElapsed() / 1e6);
    return turns;
}

void TypingIntoTheSearch(benchmark::State& state)
{
    Turns worst;
    double searchSum = 0;
    const int keystrokeMs = int(state.range(0));
    const QString& typed = kTexts[state.range(1)];
    for (auto _ : state) {
        const Turns turns = typeAndSearch(typed, keystrokeMs);
        worst.longestMs = std::max(worst.longestMs, turns.longestMs);
        searchSum += turns.searchMs;
        worst.hits = turns.hits;
    }
    state.counters["longest_turn_ms"] = worst.longestMs;
    state.counters["search_ms"] = benchmark::Counter(searchSum, benchmark::Counter::kAvgIterations);
    state.counters["hits"] = worst.hits;
    state.SetLabel(QStringLiteral("search controller, \"%1\" typed %2")
                       .arg(typed,
                           keystrokeMs < ui::SearchController::SearchDelayMs
                               ? QStringLiteral("quickly, one search after the pause")
                               : QStringLiteral("slowly, a search after every character"))
                       .toStdString());
}

// The ceiling: the hits counted and the newest read, with one LIKE scan each.
void BareLikeScan(benchmark::State& state)
{
    const QString& typed = kTexts[state.range(0)];
    const QString pattern = QLatin1Char('%') + typed + QLatin1Char('%');
    for (auto _ : state) {
        QSqlQuery count(db());
        count.prepare(QStringLiteral("SELECT COUNT(*) FROM chatmessage WHERE content LIKE ?"));
        count.addBindValue(pattern);
        count.exec();
        count.next();
        QSqlQuery newest(db());
        newest.prepare(QStringLiteral(
            "SELECT id, content FROM chatmessage WHERE content LIKE ? ORDER BY tmstmp DESC LIMIT 1"));
        newest.addBindValue(pattern);
        newest.exec();
        newest.next();
        state.counters["hits"] = count.value(0).toInt();
        benchmark::DoNotOptimize(newest.value(1));
    }
    state.SetLabel("ceiling: plain LIKE, count and newest hit");
}

// The ceiling with an index: the same through FTS5.
void BareFtsMatch(benchmark::State& state)
{
    if (!s_fts) {
        state.SkipWithError("no FTS5");
        return;
    }
    const QString& typed = kTexts[state.range(0)];
    for (auto _ : state) {
        QSqlQuery count(db());
        count.prepare(QStringLiteral("SELECT COUNT(*) FROM bench_fts WHERE bench_fts MATCH ?"));
        count.addBindValue(QStringLiteral("\"%1\"").arg(typed));
        count.exec();
        count.next();
        QSqlQuery newest(db());
        newest.prepare(QStringLiteral(
            "SELECT m.id, m.content FROM bench_fts JOIN chatmessage AS m ON m.id = bench_fts.rowid "
            "WHERE bench_fts MATCH ? ORDER BY m.tmstmp DESC LIMIT 1"));
        newest.addBindValue(QStringLiteral("\"%1\"").arg(typed));
        newest.exec();
        newest.next();
        state.counters["hits"] = count.value(0).toInt();
        benchmark::DoNotOptimize(newest.value(1));
    }
    state.SetLabel("ceiling: FTS5 index, count and newest hit");
}

} // namespace

BENCHMARK(TypingIntoTheSearch)
    ->Args({ 120, 0 })
    ->Args({ 120, 1 })
    ->Args({ 600, 0 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BareLikeScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BareFtsMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    // Lives to the end of the process: its account must not outlive the application object.
    s_f = new ConnectionFixture(kHostNumber, false);
    s_f->add(new service::store::ChatMessageStore, 100);
    s_f->add(new service::store::JournalStore, 100);
    s_f->add(new service::PrivatePhonebookService, 80);
    s_f->add(new service::GlobalPhonebookService, 80);
    s_f->add(new service::provider::ContactsSearchProvider, 100);
    s_f->add(new service::provider::ChatSearchProvider, 100);
    s_f->add(new service::provider::JournalSearchProvider, 100);
    s_f->add(new service::provider::PhonebookSearchProvider, 100);
    s_f->add(new service::provider::QuveraPhonebookSearchProvider, 100);
    s_f->start();
    if (!QTest::qWaitFor([] { return s_f->account()->storeState() == data::Account::StoreReady; }, 60000)) {
        std::fprintf(stderr, "the client database did not open\n");
        return 1;
    }
    s_f->account()->setName(QStringLiteral("users/user-1"));
    fill();
    auto* controller = new ui::SearchController;
    s_f->registry.add(controller);
    controller->setRegistry(&s_f->registry);
    controller->initController();
    s_controller = s_f->registry.get<ui::SearchController>();
    std::printf("bench_search: %d chat messages, %d colleagues; goal: no turn of the GUI thread over 50 ms\n",
        kMessages, kColleagues);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_controller.reset();
    s_f->account()->roster()->clear();
    return 0;
}
