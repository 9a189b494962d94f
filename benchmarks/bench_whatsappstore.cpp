// The WhatsApp store on 50,000 rows in 5,000 conversations (a tenth of the rows with a note, a
// tenth files with a description): the conversation list of the history (all rows read) and a
// search, each beside two ceilings on the same connection with the same index: the store's
// statement text run bare, and the least query that gives the same conversations (the newest
// row of each number, with its newest display name). The list once more without the store's
// indexes. Prints the figures and, at the end, the ratios of the store to the bare statement and to
// the least query; asserts nothing.

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/JournalStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <tuple>

namespace {

constexpr int kRows = 50000;
constexpr int kConversations = 5000;
const QString kSearch = QStringLiteral("customer 42");

service::StoreService* s_storeService = nullptr;
service::store::WhatsappStore* s_store = nullptr;

AbstractFilterOptions options(const QString& filter = QString())
{
    AbstractFilterOptions result;
    result.showAll = true;
    result.filter = filter;
    return result;
}

void fill()
{
    QSqlDatabase db = s_storeService->store();
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO whatsapp (name, source, target, time, timeNanos, displayName, "
                                  "number, handled, wamid, content) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kRows; ++i) {
        const int conversation = i % kConversations;
        const QString team = QStringLiteral("queues/queue-%1").arg(1 + conversation % 5);
        const bool inbound = i % 2 == 0;
        insert.addBindValue(QStringLiteral("events/event-%1").arg(i + 1));
        insert.addBindValue(
            inbound ? team + QStringLiteral("/whatsapp") : team + QStringLiteral("/agents/agent-1"));
        insert.addBindValue(inbound ? team : team + QStringLiteral("/whatsapp"));
        insert.addBindValue(1700000000 + i * 60);
        insert.addBindValue(inbound ? QVariant(QStringLiteral("Customer %1").arg(conversation))
                                    : QVariant(QMetaType(QMetaType::QString)));
        insert.addBindValue(QStringLiteral("+49301%1").arg(conversation, 5, 10, QLatin1Char('0')));
        insert.addBindValue(i % 3 == 0 ? -1 : 1700000000 + i * 60 + 10);
        insert.addBindValue(QStringLiteral("wamid.%1").arg(i));
        insert.addBindValue(i % 10 == 0
                ? QStringLiteral(R"({"msg": "message %1", "notes": [{"author": "users/user-0", "message": )"
                                 R"("note %1", "eventId": "n%1", "timestamp": %2, "symbol": 1}], )"
                                 R"("last_symbol": 1})")
                      .arg(i)
                      .arg(qint64(1700000000 + i * 60) * 1000 + 500)
                : i % 10 == 5
                ? QStringLiteral(R"({"msg": "scan %1", "file": {"objectName": "assets/a-%1", "displayName": )"
                                 R"("scan-%1.pdf", "fileSize": "2048", "preview": "", "description": "scan %1"}})")
                      .arg(i)
                : QStringLiteral(R"({"msg": "message %1"})").arg(i));
        insert.exec();
    }
    db.commit();
}

int readAll(QSqlQuery& query)
{
    int rows = 0;
    while (query.next())
        ++rows;
    return rows;
}

// The statement the store ran, run again bare with the values the store binds for it.
QSqlQuery bare(const QSqlQuery& template_, const QString& searchText = QString())
{
    QSqlQuery query(s_storeService->store());
    query.prepare(template_.lastQuery());
    const QStringList words = service::store::JournalStore::searchTokens(searchText);
    for (int i = 0; i < words.size(); ++i) {
        for (const char* name : { ":filter", ":whatsappNoteFilter", ":whatsappMessageFilter" })
            query.bindValue(
                QLatin1String(name) + QString::number(i), QStringLiteral("%%1%").arg(words.at(i)));
    }
    if (!words.isEmpty())
        query.bindValue(QStringLiteral(":numFilter"), QVariant(QMetaType(QMetaType::QString)));
    query.exec();
    return query;
}

// The least query for the same conversations: the newest row of each number (a number writes to
// one team here), with the conversation's newest display name, newest first; searched, those whose
// name holds every word or one of whose messages does.
const QString kLeastList = QStringLiteral(
    "SELECT w.name, w.number, w.target, w.time, json_extract(w.content, '$.msg') AS msg, "
    "(SELECT displayName FROM whatsapp AS w1 WHERE w1.number = w.number AND displayName IS NOT NULL "
    "ORDER BY time DESC, timeNanos DESC LIMIT 1) AS displayName FROM whatsapp AS w "
    "WHERE w.time = (SELECT max(time) FROM whatsapp AS n WHERE n.number = w.number) %1 ORDER BY w.time DESC");

QSqlQuery least(const QString& searchText = QString())
{
    const QStringList words = service::store::JournalStore::searchTokens(searchText);
    QString condition;
    if (!words.isEmpty()) {
        QStringList name;
        QStringList message;
        for (int i = 0; i < words.size(); ++i) {
            name << QStringLiteral("displayName LIKE :w%1").arg(i);
            message << QStringLiteral("json_extract(m.content, '$.msg') LIKE :w%1").arg(i);
        }
        condition = QStringLiteral("AND (w.number IN (SELECT number FROM whatsapp WHERE %1) OR w.number IN "
                                   "(SELECT number FROM whatsapp AS m WHERE %2))")
                        .arg(name.join(QStringLiteral(" AND ")), message.join(QStringLiteral(" AND ")));
    }
    QSqlQuery query(s_storeService->store());
    query.prepare(kLeastList.arg(condition));
    for (int i = 0; i < words.size(); ++i)
        query.bindValue(QStringLiteral(":w%1").arg(i), QStringLiteral("%%1%").arg(words.at(i)));
    query.exec();
    return query;
}

// Milliseconds per iteration of each figure, for the ratios printed at the end.
QMap<QString, double> s_ms;

template<typename F>
void timed(benchmark::State& state, const char* key, F run)
{
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        QSqlQuery query = run();
        state.counters["rows"] = readAll(query);
        total += timer.nsecsElapsed();
    }
    s_ms[QLatin1String(key)] = double(total) / 1e6 / double(state.iterations());
}

// Reads the table once, so that no figure carries the first read of the file.
void warmUp()
{
    QSqlQuery query = s_store->selectQueryWithFilter(options());
    readAll(query);
}

void BM_List(benchmark::State& state)
{
    timed(state, "list", [] { return s_store->selectQueryWithFilter(options()); });
    state.SetLabel("store: conversation list, all rows read");
}

void BM_BareList(benchmark::State& state)
{
    const QSqlQuery template_ = s_store->selectQueryWithFilter(options());
    timed(state, "bareList", [&template_] { return bare(template_); });
    state.SetLabel("yardstick: the same statement bare");
}

void BM_LeastList(benchmark::State& state)
{
    timed(state, "leastList", [] { return least(); });
    state.SetLabel("ceiling: the least query for the same conversations");
}

// The list once more without any of the indexes the store makes for it (the primary key stays).
void BM_ListWithoutIndex(benchmark::State& state)
{
    for (const char* index : { "Idx_whatsapp_number", "Idx_whatsapp_conversation", "Idx_whatsapp_notes" })
        QSqlQuery(s_storeService->store()).exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
    timed(state, "listWithoutIndex", [] { return s_store->selectQueryWithFilter(options()); });
    s_store->createIndexes();
    warmUp();
    state.SetLabel("store: conversation list without the store's indexes");
}

void BM_Search(benchmark::State& state)
{
    timed(state, "search", [] { return s_store->selectQueryWithFilter(options(kSearch)); });
    state.SetLabel("store: conversation list searched");
}

void BM_BareSearch(benchmark::State& state)
{
    const QSqlQuery template_ = s_store->selectQueryWithFilter(options(kSearch));
    timed(state, "bareSearch", [&template_] { return bare(template_, kSearch); });
    state.SetLabel("yardstick: the same search bare");
}

void BM_LeastSearch(benchmark::State& state)
{
    timed(state, "leastSearch", [] { return least(kSearch); });
    state.SetLabel("ceiling: the least query for the same search");
}

} // namespace

BENCHMARK(BM_BareList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ListWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareSearch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_LeastList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_LeastSearch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    QTemporaryDir dir;
    qputenv("QV_USERDIR", dir.path().toUtf8());

    service::Registry registry;
    registry.accountShared()->environment()->setClientDbPath(dir.filePath(QStringLiteral("client.db")));
    registry.accountShared()->setName(QStringLiteral("users/user-0"));
    auto* settings = new service::SettingsStore;
    settings->setPriority(10);
    registry.add(settings);
    s_storeService = new service::StoreService;
    s_storeService->setPriority(15);
    registry.add(s_storeService);
    registry.add(new service::store::JournalStore);
    s_store = new service::store::WhatsappStore;
    registry.add(s_store);
    registry.configureServices();
    registry.initServices();
    fill();
    warmUp();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The store beside the same statement run bare, and beside the least query, on the same indexes.
    const std::tuple<const char*, const char*, const char*> ratios[]
        = { { "list", "bareList", "bare statement" }, { "search", "bareSearch", "bare statement" },
              { "list", "leastList", "least query" }, { "search", "leastSearch", "least query" },
              { "listWithoutIndex", "list", "list with its indexes" } };
    for (const auto& [figure, ceiling, name] : ratios) {
        if (s_ms.contains(figure) && s_ms.contains(ceiling) && s_ms.value(ceiling) > 0)
            std::printf("ratio %s: store %.1f ms / %s %.1f ms = %.2f\n", figure, s_ms.value(figure), name,
                s_ms.value(ceiling), s_ms.value(figure) / s_ms.value(ceiling));
    }
    return 0;
}
