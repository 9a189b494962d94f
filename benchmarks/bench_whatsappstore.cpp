// The WhatsApp store on 50,000 rows in 5,000 conversations (a tenth of the rows with a note, a
// tenth files with a description): the conversation list of the history (all rows read) and a
// search, each beside the bare grouping of the table by number and target (the least work that
// finds the conversations, read from the conversation index) and beside a simpler query for the
// same conversations (the newest row of each number, with its newest display name); and one
// conversation (selectAllByNumber), without notes and with a note on each row, beside the bare
// indexed read of its number's rows. The list once more without the store's indexes. Prints the figures and,
// at the end, the ratios with their goals; asserts nothing.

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
                : i % 10 == 5 ? QStringLiteral(
                      R"({"msg": "scan %1", "file": {"objectName": "assets/a-%1", "displayName": )"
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

// The bare grouping: every pair of number and target with its newest time.
QSqlQuery grouping()
{
    QSqlQuery query(s_storeService->store());
    query.exec(QStringLiteral("SELECT number, target, max(time) FROM whatsapp GROUP BY number, target"));
    return query;
}

const QString kNumber = QStringLiteral("+4930100042");
const QString kTeam = QStringLiteral("queues/queue-3");
// A conversation each of whose rows has a note.
const QString kNotesNumber = QStringLiteral("+4930100040");
const QString kNotesTeam = QStringLiteral("queues/queue-1");

// The bare indexed read of one number's rows.
QSqlQuery numberRows(const QString& number = kNumber)
{
    QSqlQuery query(s_storeService->store());
    query.prepare(QStringLiteral("SELECT * FROM whatsapp WHERE number = ?"));
    query.addBindValue(number);
    query.exec();
    return query;
}

// The least query for the same rows as selectAllByNumber: the number's rows of the team with the
// columns the conversation shows (their message, file and kind, kept in columns of their own, and the
// number's newest display name once), oldest first; the number's rows here have neither notes nor
// annotations.
QSqlQuery conversationRows()
{
    QSqlQuery query(s_storeService->store());
    query.prepare(QStringLiteral(
        "SELECT name, source, target, time, timeNanos, (SELECT displayName FROM whatsapp WHERE number = "
        ":number "
        "AND displayName IS NOT NULL ORDER BY time DESC, timeNanos DESC LIMIT 1) AS displayName, number, "
        "handled, wamid, message, file, isErrorMsg FROM whatsapp WHERE number = :number AND (source = :team "
        "OR target = :team OR source LIKE :teamFilter OR target LIKE :teamFilter) ORDER BY time, timeNanos"));
    query.bindValue(QStringLiteral(":number"), kNumber);
    query.bindValue(QStringLiteral(":team"), kTeam);
    query.bindValue(QStringLiteral(":teamFilter"), kTeam + QStringLiteral("/%"));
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

void BM_Grouping(benchmark::State& state)
{
    timed(state, "grouping", [] { return grouping(); });
    state.SetLabel("ceiling: GROUP BY number, target");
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

void BM_Conversation(benchmark::State& state)
{
    timed(state, "conversation", [] { return s_store->selectAllByNumber(kNumber, kTeam); });
    state.SetLabel("store: one conversation (selectAllByNumber)");
}

void BM_ConversationWithNotes(benchmark::State& state)
{
    timed(
        state, "conversationWithNotes", [] { return s_store->selectAllByNumber(kNotesNumber, kNotesTeam); });
    state.SetLabel("store: one conversation with a note on each row");
}

void BM_NotesNumberRows(benchmark::State& state)
{
    timed(state, "notesNumberRows", [] { return numberRows(kNotesNumber); });
    state.SetLabel("ceiling: WHERE number = ?, that conversation's number");
}

void BM_NumberRows(benchmark::State& state)
{
    timed(state, "numberRows", [] { return numberRows(); });
    state.SetLabel("ceiling: WHERE number = ?");
}

void BM_ConversationRows(benchmark::State& state)
{
    timed(state, "conversationRows", [] { return conversationRows(); });
    state.SetLabel("ceiling: the least query for the same rows as the conversation");
}

void BM_LeastSearch(benchmark::State& state)
{
    timed(state, "leastSearch", [] { return least(kSearch); });
    state.SetLabel("ceiling: the least query for the same search");
}

} // namespace

BENCHMARK(BM_Grouping)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ListWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Conversation)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_NumberRows)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_ConversationRows)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_ConversationWithNotes)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_NotesNumberRows)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_LeastList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_LeastSearch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    // The benchmark's own flags first, so that the client's options do not see them.
    benchmark::Initialize(&argc, argv);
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

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The store beside its ceilings (the goal in brackets), and the list with and without its indexes.
    // With --benchmark_repetitions the figures are those of the last repetition.
    const std::tuple<const char*, const char*, const char*, double> ratios[] = {
        { "list", "grouping", "GROUP BY number, target", 3.0 },
        { "search", "grouping", "GROUP BY number, target", 3.0 },
        { "conversation", "numberRows", "WHERE number = ?", 2.0 },
        { "conversation", "conversationRows", "least query for the same rows", 0.0 },
        { "conversationWithNotes", "notesNumberRows", "WHERE number = ?", 0.0 },
        { "list", "leastList", "newest row of each number", 0.0 },
        { "search", "leastSearch", "newest row of each number, searched", 0.0 },
        { "listWithoutIndex", "list", "list with its indexes", 0.0 },
    };
    for (const auto& [figure, ceiling, name, goal] : ratios) {
        if (!s_ms.contains(figure) || !s_ms.contains(ceiling) || s_ms.value(ceiling) <= 0)
            continue;
        std::printf("ratio %s: store %.2f ms / %s %.2f ms = %.2f", figure, s_ms.value(figure), name,
            s_ms.value(ceiling), s_ms.value(figure) / s_ms.value(ceiling));
        if (goal > 0)
            std::printf(" (goal at most %.1f)", goal);
        std::printf("\n");
    }
    return 0;
}
