// The log of one extension switch on 200,000 stored switchings of 10 switches (100,000 of them the
// selected switch's): its first paint (the store's selection set on the log model, and the entries of
// the first screen of rows taken from it, as the view takes them) beside the bare indexed read of the
// same rows (the same statement, the first screen of rows read). Prints the figures, the plan SQLite
// makes for the statement and, at the end, the ratio with its goal; asserts nothing.

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/extensionswitch/ExtensionSwitchLogModel.h"
#include "service/store/ExtensionSwitchStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRows = 200000;
constexpr int kSwitches = 10;
// The rows one screen of the log shows.
constexpr int kScreen = 30;
const QString kSwitch = QStringLiteral("switches/switch-0");

service::StoreService* s_storeService = nullptr;
service::store::ExtensionSwitchStore* s_store = nullptr;
data::Account* s_account = nullptr;

// Half of the rows are the selected switch's, the rest spread over the other nine; the switchings
// are the account's, a colleague's or the PBX's own.
void fill()
{
    QSqlDatabase db = s_storeService->store();
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO extensionswitch (name, updated, state, source, target) VALUES (?, ?, ?, ?, ?)"));
    const QString sources[]
        = { QStringLiteral("users/user-0"), QStringLiteral("users/user-5"), QStringLiteral("quvera/system") };
    for (int i = 0; i < kRows; ++i) {
        insert.addBindValue(QStringLiteral("events/event-%1").arg(i + 1));
        insert.addBindValue(qint64(1700000000000) + qint64(i) * 60000);
        insert.addBindValue(i % 2 == 0);
        insert.addBindValue(sources[i % 3]);
        insert.addBindValue(
            i % 2 == 0 ? kSwitch : QStringLiteral("switches/switch-%1").arg(1 + i % (kSwitches - 1)));
        insert.exec();
    }
    db.commit();
}

QMap<QString, double> s_ms;

template<typename F>
void timed(benchmark::State& state, const char* key, F run)
{
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        state.counters["rows"] = run();
        total += timer.nsecsElapsed();
    }
    s_ms[QLatin1String(key)] = double(total) / 1e6 / double(state.iterations());
}

// The first paint: the selection set on the log model, the entries of the first screen taken.
void BM_FirstPaint(benchmark::State& state)
{
    data::ui::ExtensionSwitchLogModel model(s_account);
    timed(state, "firstPaint", [&model] {
        model.setQuery(s_store->selectByTarget(kSwitch));
        int rows = 0;
        for (int row = 0; row < kScreen && row < model.rowCount(); ++row)
            rows += model.data(model.index(row, 0), data::ui::ExtensionSwitchLogModel::ExtensionSwitchLogRole)
                        .isValid();
        return rows;
    });
    state.SetLabel("store: log model, first screen of entries");
}

// Of the first paint, the selection set on the model alone (the model's first fetch of rows).
void BM_SetQuery(benchmark::State& state)
{
    data::ui::ExtensionSwitchLogModel model(s_account);
    timed(state, "setQuery", [&model] {
        model.setQuery(s_store->selectByTarget(kSwitch));
        return model.rowCount();
    });
    state.SetLabel("store: log model, selection set (no entries taken)");
}

// The bare indexed read: the same statement, the first screen of rows read.
void BM_IndexedRead(benchmark::State& state)
{
    timed(state, "indexedRead", [] {
        QSqlQuery query(s_storeService->store());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT * FROM extensionswitch WHERE target = ? ORDER BY updated DESC"));
        query.addBindValue(kSwitch);
        query.exec();
        int rows = 0;
        while (rows < kScreen && query.next()) {
            static_cast<void>(query.value(0));
            ++rows;
        }
        return rows;
    });
    state.SetLabel("ceiling: WHERE target = ? ORDER BY updated DESC, first screen read");
}

void printPlan()
{
    QSqlQuery explain(s_storeService->store());
    explain.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + s_store->selectByTarget(kSwitch).lastQuery());
    explain.bindValue(QStringLiteral(":target"), kSwitch);
    explain.exec();
    while (explain.next())
        std::printf("plan: %s\n", qPrintable(explain.value(QStringLiteral("detail")).toString()));
}

} // namespace

BENCHMARK(BM_IndexedRead)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_SetQuery)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

int main(int argc, char** argv)
{
    // The benchmark's own flags first, so that the client's options do not see them.
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    QTemporaryDir dir;
    qputenv("QV_USERDIR", dir.path().toUtf8());

    service::Registry registry;
    s_account = registry.accountShared().data();
    s_account->environment()->setClientDbPath(dir.filePath(QStringLiteral("client.db")));
    s_account->setName(QStringLiteral("users/user-0"));
    auto* settings = new service::SettingsStore;
    settings->setPriority(10);
    registry.add(settings);
    s_storeService = new service::StoreService;
    s_storeService->setPriority(15);
    registry.add(s_storeService);
    s_store = new service::store::ExtensionSwitchStore;
    registry.add(s_store);
    registry.configureServices();
    registry.initServices();
    fill();
    printPlan();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With --benchmark_repetitions the figures are those of the last repetition.
    if (s_ms.value(QStringLiteral("indexedRead")) > 0)
        std::printf("ratio firstPaint: store %.3f ms / indexed read %.3f ms = %.2f (goal at most 2.0)\n",
            s_ms.value(QStringLiteral("firstPaint")), s_ms.value(QStringLiteral("indexedRead")),
            s_ms.value(QStringLiteral("firstPaint")) / s_ms.value(QStringLiteral("indexedRead")));
    return 0;
}
