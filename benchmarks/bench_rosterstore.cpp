// The roster store's read of every entry with its last activity, and of the last activities alone,
// over 2,000 roster entries and 50,000 call-history rows: with the indexes that the store service makes when
// it opens the database, beside the same read without them (the schema of the migration steps alone). Prints
// figures, asserts nothing.

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRoster = 2000;
constexpr int kHistory = 50000;

service::StoreService* s_storeService = nullptr;
service::store::RosterStore* s_rosterStore = nullptr;

bool exec(const QString& sql)
{
    QSqlQuery query(s_storeService->store());
    return query.exec(sql);
}

void fill()
{
    QSqlDatabase db = s_storeService->store();
    db.transaction();
    QSqlQuery roster(db);
    roster.prepare(
        QStringLiteral("INSERT INTO roster (name, username, display_name, type) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < kRoster; ++i) {
        roster.addBindValue(QStringLiteral("users/user-%1").arg(i));
        roster.addBindValue(QStringLiteral("user%1").arg(i));
        roster.addBindValue(QStringLiteral("User Number %1").arg(i));
        roster.addBindValue(i % 10 == 0 ? 7 : 0); // every tenth a doorbell, the rest users
        roster.exec();
    }
    QSqlQuery journal(db);
    journal.prepare(QStringLiteral("INSERT INTO journal (name, source, target, time) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < kHistory; ++i) {
        journal.addBindValue(QStringLiteral("journal/entry-%1").arg(i));
        journal.addBindValue(QStringLiteral("users/user-%1").arg((i * 7919) % (kRoster + 500)));
        journal.addBindValue(QStringLiteral("users/user-0"));
        journal.addBindValue(1700000000 + i);
        journal.exec();
    }
    db.commit();
}

void BM_SelectAllRosterItems(benchmark::State& state)
{
    const bool indexed = state.range(0) != 0;
    if (!indexed)
        exec(QStringLiteral("DROP INDEX IF EXISTS Idx_journal_source_time"));
    for (auto _ : state) {
        const auto items = s_rosterStore->selectAllRosterItems();
        benchmark::DoNotOptimize(items.size());
        state.counters["entries"] = items.size();
    }
    if (!indexed) {
        // Open the store again: it makes its indexes.
        s_storeService->closeStore();
        s_storeService->openStore();
    }
    state.SetLabel(indexed ? "with the store's indexes" : "schema of the migration steps alone");
}

// The last activity of every entry, as the chat service reads it after each connect.
void BM_SelectLastActivities(benchmark::State& state)
{
    for (auto _ : state) {
        const auto activities = s_rosterStore->selectLastActivities();
        benchmark::DoNotOptimize(activities.size());
        state.counters["entries"] = activities.size();
    }
}

} // namespace

BENCHMARK(BM_SelectAllRosterItems)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_SelectLastActivities)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    QTemporaryDir dir;
    qputenv("QV_USERDIR", dir.path().toUtf8());

    service::Registry registry;
    registry.accountShared()->environment()->setClientDbPath(dir.filePath(QStringLiteral("client.db")));
    auto* settings = new service::SettingsStore;
    settings->setPriority(10);
    registry.add(settings);
    s_storeService = new service::StoreService;
    s_storeService->setPriority(15);
    registry.add(s_storeService);
    s_rosterStore = new service::store::RosterStore;
    registry.add(s_rosterStore);
    registry.configureServices();
    registry.initServices();
    fill();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
