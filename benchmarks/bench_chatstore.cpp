// The chat store on 200,000 stored messages between the account, 200 users and 20 groups: the
// unread counters beside a bare GROUP BY of the same rows, and the search of a text beside a bare
// LIKE scan. Prints figures, asserts nothing.

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kUsers = 200;
constexpr int kGroups = 20;
constexpr int kMessages = 200000;
constexpr qint64 kFirstEvent = 5000000000LL; // past 32 bits

// main() sets these three before it calls fill(); the benchmark functions take only a State, so
// they reach the services through them.
service::StoreService* s_storeService = nullptr;
service::store::ChatMessageStore* s_chatStore = nullptr;
service::store::RosterStore* s_rosterStore = nullptr;

// Must run once, on an empty database: the messages refer to roster rows by number, counting on
// ids given in insertion order from 1.
void fill()
{
    QSqlDatabase db = s_storeService->store();
    // One transaction around many inserts spares a commit for each row.
    db.transaction();
    QSqlQuery roster(db);
    roster.prepare(QStringLiteral("INSERT INTO roster (name, username, type) VALUES (?, ?, ?)"));
    auto addRoster = [&](const QString& name, int type) {
        // Values bind to the placeholders in order, so the name goes into both the name and the
        // username column.
        roster.addBindValue(name);
        roster.addBindValue(name);
        roster.addBindValue(type);
        roster.exec();
    };
    // The account has to come first to get id 1. The users then take 2 to 201 and the groups 202
    // to 221.
    addRoster(QStringLiteral("users/user-0"), 0);
    for (int i = 1; i <= kUsers; ++i)
        addRoster(QStringLiteral("users/user-%1").arg(i), 0);
    for (int i = 1; i <= kGroups; ++i)
        addRoster(QStringLiteral("groups/group-%1").arg(i), 1);
    db.commit();
    // The markers come before the UPDATE at the end, which changes only rows that already exist.
    for (int i = 1; i <= kUsers; ++i)
        s_rosterStore->initChatMarkers(
            QStringLiteral("users/user-0"), QStringLiteral("users/user-%1").arg(i));
    for (int i = 1; i <= kGroups; ++i)
        s_rosterStore->initChatMarkers(
            QStringLiteral("users/user-0"), QStringLiteral("groups/group-%1").arg(i));

    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, type) "
                       "VALUES (?, ?, ?, ?, ?, 0)"));
    const int account = 1;
    for (int i = 0; i < kMessages; ++i) {
        // Cycles through ids 2 to 221, so each conversation gets a message every 220 steps. Ids
        // above 201 are groups.
        const int partner = 2 + i % (kUsers + kGroups);
        const bool toGroup = partner > kUsers + 1;
        // Two of three messages are inbound. As 3 does not divide 220, each conversation gets both
        // directions.
        const bool inbound = i % 3 != 0;
        // A group message comes from a user or the account, never from the group: i = 200 picks
        // group 202 and is inbound, so user id 2 sends it to 202. With a user, i = 1 goes from 3
        // to 1.
        const int sender = toGroup ? (inbound ? 2 + (i % kUsers) : account) : (inbound ? partner : account);
        const int receiver = toGroup ? partner : (inbound ? account : partner);
        // All these numbers have ten digits, so the names sort as text in the same order as the
        // numbers.
        insert.addBindValue(QStringLiteral("events/event-%1").arg(kFirstEvent + i));
        insert.addBindValue(sender);
        insert.addBindValue(receiver);
        // Topics run from 0 to 996, so topic 996 occurs at i = 996, 1993 and so on up to 199399,
        // 200 times in all.
        insert.addBindValue(QStringLiteral("message number %1 about topic %2").arg(i).arg(i % 997));
        insert.addBindValue(1700000000000LL + i * 1000LL);
        insert.exec();
    }
    db.commit();
    // Half of every conversation read.
    QSqlQuery seen(db);
    // There is no WHERE: every marker gets event 5000100000. The conversations are interleaved, so
    // that one number lies near the middle of each.
    seen.exec(QStringLiteral("UPDATE chatmarker SET seen_event_id = 'events/event-%1'")
                  .arg(kFirstEvent + kMessages / 2));
}

void BM_UnreadCounters(benchmark::State& state)
{
    for (auto _ : state) {
        const auto counters = s_chatStore->findUnreadCounters();
        benchmark::DoNotOptimize(counters.size());
        state.counters["conversations"] = counters.size();
    }
    state.SetLabel("store");
}

void BM_BareGroupBy(benchmark::State& state)
{
    for (auto _ : state) {
        QSqlQuery query(s_storeService->store());
        // Groups by sender alone and ignores the markers, so it counts read messages too. The
        // inserted rows have 201 senders, the account among them.
        query.exec(QStringLiteral(
            "SELECT sender_id, COUNT(*) FROM chatmessage WHERE type IN (0, 3) GROUP BY sender_id"));
        int rows = 0;
        // Steps through the whole result, since a driver may compute rows only as they are
        // fetched.
        while (query.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel("yardstick: bare GROUP BY");
}

void BM_Search(benchmark::State& state)
{
    for (auto _ : state) {
        // The stored text has "topic" in lower case, so the capitals here exercise a search that
        // ignores case.
        QSqlQuery query = s_chatStore->findMessages(QStringLiteral("TOPIC 996"), 50);
        int rows = 0;
        while (query.next())
            ++rows;
        // The count is a second call inside the timed loop, so the figure covers both.
        const int count = s_chatStore->countForQuery(QStringLiteral("TOPIC 996"));
        benchmark::DoNotOptimize(rows + count);
        state.counters["hits"] = count;
    }
    state.SetLabel("store: first 50 rows and the count");
}

void BM_BareScan(benchmark::State& state)
{
    for (auto _ : state) {
        QSqlQuery query(s_storeService->store());
        // The leading wildcard rules out an ordinary index lookup, so every content is read. Only
        // the count comes back, no message rows.
        query.exec(QStringLiteral("SELECT COUNT(*) FROM chatmessage WHERE content LIKE '%TOPIC 996%'"));
        query.next();
        benchmark::DoNotOptimize(query.value(0).toInt());
    }
    state.SetLabel("yardstick: bare LIKE scan");
}

} // namespace

// Five fixed iterations instead of the library's own choice, timed by the wall clock so that
// waiting for the disk counts.
BENCHMARK(BM_UnreadCounters)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareGroupBy)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareScan)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    // Declared before the registry and so destroyed after it: the directory is removed only once
    // the registry is gone.
    QTemporaryDir dir;
    qputenv("QV_USERDIR", dir.path().toUtf8());

    service::Registry registry;
    // The path and the account name are set before the services are initialised. The name matches
    // the first roster row that fill() writes.
    registry.accountShared()->environment()->setClientDbPath(dir.filePath(QStringLiteral("client.db")));
    registry.accountShared()->setName(QStringLiteral("users/user-0"));
    auto* settings = new service::SettingsStore;
    settings->setPriority(10);
    registry.add(settings);
    s_storeService = new service::StoreService;
    s_storeService->setPriority(15);
    registry.add(s_storeService);
    s_rosterStore = new service::store::RosterStore;
    registry.add(s_rosterStore);
    s_chatStore = new service::store::ChatMessageStore;
    registry.add(s_chatStore);
    registry.configureServices();
    registry.initServices();
    // Needs the initialised store for its database, and runs ahead of the benchmarks so that
    // filling is not timed.
    fill();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
