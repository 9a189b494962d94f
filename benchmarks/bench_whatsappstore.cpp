// The WhatsApp store on 10,000 rows in 1,000 conversations (a tenth of them with a note): the
// conversation list of the history (all rows read) and a search, each beside the same statement
// text run bare on the same connection with the same values, and the list once more without the
// store's index. Prints figures, asserts nothing.

#include "data/Account.h"
#include "data/Environment.h"
#include "service/store/JournalStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;
constexpr int kConversations = 1000;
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

// Reads the table once, so that no figure carries the first read of the file.
void warmUp()
{
    QSqlQuery query = s_store->selectQueryWithFilter(options());
    readAll(query);
}

void BM_List(benchmark::State& state)
{
    for (auto _ : state) {
        QSqlQuery query = s_store->selectQueryWithFilter(options());
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("store: conversation list, all rows read");
}

void BM_BareList(benchmark::State& state)
{
    const QSqlQuery template_ = s_store->selectQueryWithFilter(options());
    for (auto _ : state) {
        QSqlQuery query = bare(template_);
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("yardstick: the same statement bare");
}

void BM_ListWithoutIndex(benchmark::State& state)
{
    QSqlQuery(s_storeService->store()).exec(QStringLiteral("DROP INDEX Idx_whatsapp_number"));
    for (auto _ : state) {
        QSqlQuery query = s_store->selectQueryWithFilter(options());
        state.counters["rows"] = readAll(query);
    }
    s_store->createIndexes();
    warmUp();
    state.SetLabel("store: conversation list without the number index");
}

void BM_Search(benchmark::State& state)
{
    for (auto _ : state) {
        QSqlQuery query = s_store->selectQueryWithFilter(options(kSearch));
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("store: conversation list searched");
}

void BM_BareSearch(benchmark::State& state)
{
    const QSqlQuery template_ = s_store->selectQueryWithFilter(options(kSearch));
    for (auto _ : state) {
        QSqlQuery query = bare(template_, kSearch);
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("yardstick: the same search bare");
}

} // namespace

BENCHMARK(BM_BareList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ListWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareSearch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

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
    return 0;
}
