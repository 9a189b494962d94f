// The journal store on 50,000 journal rows and a 10,000-entry roster: the filtered list statement
// (all rows read), the unread counters and a search, each beside the same statement text run bare
// on the same connection with the same values. Prints figures, asserts nothing.

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/JournalStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// main() brings up a service registry on a temporary client database, and fill() writes generated
// rows straight into its tables over the connection of s_storeService. The benchmarks come in
// pairs: one calls s_store, its partner runs plain SQL on that same connection. For the list and
// the search, the partner takes the text from a query the store returned, and bare() prepares it
// anew and binds the values itself. readAll() steps through both results, so the two sides do the
// same reading. The static pointers must be set before fill() or a benchmark uses them.
constexpr int kRoster = 10000;
// Roster numbers 1 to 50 become queues in fill() and the higher ones become users, so the first
// user entry is user-51.
constexpr int kTeams = 50;
constexpr int kRows = 50000;

service::StoreService* s_storeService = nullptr;
service::store::JournalStore* s_store = nullptr;

// Used by the store calls and by bare(), which builds the options again to learn the excluded
// teams. A change to the teams thus reaches both sides, except in BM_BareCounters, which spells
// out the two names itself.
AbstractFilterOptions listOptions()
{
    AbstractFilterOptions options;
    options.showIncoming = options.showOutgoing = options.showAccepted = options.showInternal = true;
    options.showExternal = true;
    options.showMissed = true;
    options.excludedTeams = { QStringLiteral("queues/queue-3"), QStringLiteral("queues/queue-4") };
    return options;
}

void fill()
{
    QSqlDatabase db = s_storeService->store();
    // One transaction around the loop spares SQLite a commit for each row.
    db.transaction();
    QSqlQuery roster(db);
    roster.prepare(
        QStringLiteral("INSERT INTO roster (name, username, display_name, type) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= kRoster; ++i) {
        const QString name
            = i <= kTeams ? QStringLiteral("queues/queue-%1").arg(i) : QStringLiteral("users/user-%1").arg(i);
        // Values are bound by position, and the position starts again after exec(), so the calls
        // must follow the order of the column list. The name goes in twice, for name and username.
        roster.addBindValue(name);
        roster.addBindValue(name);
        roster.addBindValue(QStringLiteral("Person %1").arg(i));
        roster.addBindValue(i <= kTeams ? 3 : 0);
        roster.exec();
    }
    db.commit();

    db.transaction();
    QSqlQuery insert(db);
    // Twelve columns are left open and the rest are the same in each row. annotatable is fixed at
    // 1, a condition the unread counters test.
    insert.prepare(QStringLiteral("INSERT INTO journal (name, source, target, time, timeNanos, inbound, "
                                  "duration, connected, displayName, "
                                  "number, prefix, result, resultDetails, via, viaDetails, cce, recordId, "
                                  "voicemailId, record, labels, handled, "
                                  "annotatable, transcriptionMode, annotations) VALUES (?, ?, ?, ?, 0, ?, "
                                  "60, 50, ?, ?, '', ?, 0, 0, 0, 0, '', "
                                  "'', ?, ?, ?, 1, 1, ?)"));
    for (int i = 0; i < kRows; ++i) {
        // Every fifth row goes to an agent of a queue, the others to user-0, the account name set
        // in main(). Row 10 gives queues/queue-11/agents/agent-3, since 1 + 10 % 50 = 11 and 10 %
        // 7 = 3.
        const bool team = i % 5 == 0;
        const QString target = team
            ? QStringLiteral("queues/queue-%1/agents/agent-%2").arg(1 + i % kTeams).arg(i % 7)
            : QStringLiteral("users/user-0");
        insert.addBindValue(QStringLiteral("events/event-%1").arg(i + 1));
        // Every third row comes from a roster user. Adding kTeams + 1 skips the queues: row 0
        // gives user-51, and the highest number reached is 51 + 8997 = 9048, still inside the
        // roster.
        insert.addBindValue(i % 3 ? QStringLiteral("trunks/trunk-1")
                                  : QStringLiteral("users/user-%1").arg(kTeams + 1 + i % 9000));
        insert.addBindValue(target);
        // Rows lie a minute apart. The last one gives 1700000000 + 49999 * 60 = 1702999940, which
        // still fits a 32-bit int.
        insert.addBindValue(1700000000 + i * 60);
        insert.addBindValue(i % 2);
        insert.addBindValue(QStringLiteral("Caller %1").arg(i % 4000));
        // The number is padded to five digits, so row 7 gives +4930100007. Name and number repeat
        // together every 4000 rows.
        insert.addBindValue(QStringLiteral("+49301%1").arg(i % 4000, 5, 10, QLatin1Char('0')));
        insert.addBindValue(i % 4 == 0 ? 2 : 1);
        insert.addBindValue(QStringLiteral("pcrs/chain-%1/1").arg(i));
        // Every tenth row carries a label, with five texts in turn: billing 0, 10, 20, 30 and 40.
        insert.addBindValue(i % 10 == 0
                ? QStringLiteral(R"({"Topic": {"n": "", "val": "billing %1", "t": 1, "v": 1, "s": 2}})")
                      .arg(i % 50)
                : QStringLiteral("{}"));
        // Rows divisible by three keep 0 and so meet the counters' condition handled <= 0: 16,667
        // of the 50,000.
        insert.addBindValue(i % 3 == 0 ? 0 : 1700000000 + i * 60 + 10);
        // The single arg(i) fills both %1 marks, so row 14 gets "note 14" and "n14". The other
        // rows pass a null QString, which is bound as SQL NULL.
        insert.addBindValue(
            i % 7 == 0 ? QStringLiteral(
                R"({"notes": [{"author": "users/user-0", "message": "note %1", "eventId": "n%1", "timestamp": 1, "symbol": 1}], "last_symbol": 1})")
                             .arg(i)
                       : QString());
        insert.exec();
    }
    db.commit();
}

int readAll(QSqlQuery& query)
{
    // SQLite produces rows as they are stepped to, so without this loop much of a statement's work
    // could stay undone and untimed. A query that failed gives 0.
    int rows = 0;
    while (query.next())
        ++rows;
    return rows;
}

// The statement the store ran, run again bare with the values the store binds for it: the
// excluded teams of the list options and, for a search text, each token under its names.
QSqlQuery bare(const QSqlQuery& template_, const QString& searchText = QString())
{
    QSqlQuery query(s_storeService->store());
    // Only the text is taken over from the template; its bound values and its position are not,
    // which is why they are bound again below.
    query.prepare(template_.lastQuery());
    const QStringList teams = listOptions().excludedTeams;
    for (int i = 0; i < teams.size(); ++i)
        query.bindValue(QStringLiteral(":cteam%1").arg(i), teams.at(i));
    const QStringList tokens = service::store::JournalStore::searchTokens(searchText);
    for (int i = 0; i < tokens.size(); ++i) {
        // Each token is bound under all seven names with its index as suffix, and wrapped in
        // percent signs: token 399 at index 1 becomes %399% for :filter1, :transFilter1 and so on.
        for (const char* name : { ":filter", ":transFilter", ":labelFilter", ":noteFilter", ":whatsappFilter",
                 ":whatsappMessagesFilter", ":whatsappNotesFilter" })
            query.bindValue(
                QLatin1String(name) + QString::number(i), QStringLiteral("%%1%").arg(tokens.at(i)));
    }
    if (!tokens.isEmpty()) {
        // A QVariant that has the string type but no value is bound as NULL. The limit must stay
        // equal to the 50 that the search benchmarks pass to the store.
        query.bindValue(QStringLiteral(":numFilter"), QVariant(QMetaType(QMetaType::QString)));
        query.bindValue(QStringLiteral(":limit"), 50);
    }
    query.exec();
    return query;
}

void BM_List(benchmark::State& state)
{
    for (auto _ : state) {
        // The store call sits inside the loop, so building and preparing the statement counts
        // towards the time. The counter is overwritten on each pass and shows the last one.
        QSqlQuery query = s_store->selectQueryWithFilter(listOptions());
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("store: filtered list, all rows read");
}

void BM_BareList(benchmark::State& state)
{
    // Fetched once, outside the timed loop, because only its text is needed. bare() then prepares,
    // binds and runs it on each pass.
    const QSqlQuery template_ = s_store->selectQueryWithFilter(listOptions());
    for (auto _ : state) {
        QSqlQuery query = bare(template_);
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("yardstick: the same statement bare");
}

void BM_Counters(benchmark::State& state)
{
    for (auto _ : state) {
        const int sum = s_store->unreadCalls(listOptions()) + s_store->allUnreadJournalEntries();
        benchmark::DoNotOptimize(sum);
        state.counters["unread"] = sum;
    }
    state.SetLabel("store: unread calls and all unread");
}

void BM_BareCounters(benchmark::State& state)
{
    QSqlQuery calls(s_storeService->store());
    // A team matches by its exact name or as a prefix followed by a slash. For queues/queue-3 (14
    // characters) the first 15 are compared with "queues/queue-3/", so queue-3/agents/agent-1
    // matches and queue-30 does not. Each name occurs several times, yet one bindValue() sets them
    // all.
    calls.prepare(QStringLiteral(
        "\nSELECT count(1) as number, NULL as wamid, result, json_extract(annotations, '$.last_symbol') as "
        "last_symbol, annotatable FROM journal WHERE annotatable = 1 AND handled <= 0 AND NOT (source = :ct0 "
        "OR "
        "target = :ct0 OR substr(source, 1, length(:ct0) + 1) = :ct0 || '/' OR substr(target, 1, "
        "length(:ct0) + 1) = "
        ":ct0 || '/') AND NOT (source = :ct1 OR target = :ct1 OR substr(source, 1, length(:ct1) + 1) = :ct1 "
        "|| '/' OR "
        "substr(target, 1, length(:ct1) + 1) = :ct1 || '/')\n"));
    for (auto _ : state) {
        calls.bindValue(QStringLiteral(":ct0"), QStringLiteral("queues/queue-3"));
        calls.bindValue(QStringLiteral(":ct1"), QStringLiteral("queues/queue-4"));
        calls.exec();
        // count(1) without GROUP BY yields one row even when nothing matches, so value(0) can be
        // read after this step.
        calls.next();
        QSqlQuery all(s_storeService->store());
        all.exec(QStringLiteral(
            " SELECT\n(SELECT count(1) as number FROM journal WHERE annotatable = 1 AND handled <= "
            "0)\n+\n(SELECT count(1) as number FROM whatsapp WHERE handled <= 0) as number"));
        all.next();
        benchmark::DoNotOptimize(calls.value(0).toInt() + all.value(0).toInt());
    }
    state.SetLabel("yardstick: the same counters bare");
}

void BM_Search(benchmark::State& state)
{
    for (auto _ : state) {
        // Eleven generated display names contain this text, apart from case: Caller 399 and Caller
        // 3990 to 3999. They cover 133 rows, more than the limit of 50.
        QSqlQuery query = s_store->findJournalEntries(QStringLiteral("caller 399"), 50);
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("store: search, first 50");
}

void BM_BareSearch(benchmark::State& state)
{
    const QSqlQuery template_ = s_store->findJournalEntries(QStringLiteral("caller 399"), 50);
    for (auto _ : state) {
        QSqlQuery query = bare(template_, QStringLiteral("caller 399"));
        state.counters["rows"] = readAll(query);
    }
    state.SetLabel("yardstick: the same search bare");
}

} // namespace

BENCHMARK(BM_List)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Counters)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareCounters)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareSearch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    QTemporaryDir dir;
    // Set before the registry exists, so that services reading the variable find the temporary
    // directory. dir is declared before registry and therefore outlives it.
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
    registry.add(new service::store::RosterStore);
    s_store = new service::store::JournalStore;
    registry.add(s_store);
    // The services are configured and initialised before fill(), which needs the open connection
    // and the tables. Filling ends before the first benchmark starts, so it is in none of the
    // figures.
    registry.configureServices();
    registry.initServices();
    fill();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
