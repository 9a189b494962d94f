// The contact list of 10,000 entries as each connection brings it: the contact service applies it
// to client.db and the roster, the roster controller brings the views' list up to date. Measured
// from the list's arrival until the event loop is free again: the whole time, the longest single
// turn of the event loop (the window's longest freeze), the statements run and the roster's model
// signals. Once for the first sync into an empty roster and once for the same list again (a
// reconnect with nothing changed), beside the yardstick: reading the stored roster's rows bare
// (one joined SELECT). Prints figures and asserts nothing.

#include "../tests/service/connection/ConnectionFixture.h"
#include "service/store/RoleStore.h"
#include "ui/roster/RosterController.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kContacts = 10000;
constexpr int kGroups = 100;

std::string contactName(int id)
{
    return "contacts/user-" + std::to_string(id);
}

// user-1's list: users 2 to kContacts + 1 in one folder, the first 50 also favourites, groups of
// five members each and two roles of 500 members.
qv::proto::contact::GetContactListResponse contactList()
{
    qv::proto::contact::GetContactListResponse response;
    qv::proto::contact::ContactList* list = response.mutable_contactlist();
    list->mutable_me()->set_contact("contacts/user-1");
    qv::proto::contact::ContactFolder* folder = list->add_contactfolders();
    folder->set_name("users/user-1/contactlist/folders/folder-1");
    for (int id = 2; id < kContacts + 2; ++id)
        folder->add_contactitems()->set_contact(contactName(id));
    qv::proto::contact::ContactFolder* favorites = list->add_contactfolders();
    favorites->set_name("users/user-1/contactlist/favorites");
    for (int id = 2; id < 52; ++id)
        favorites->add_contactitems()->set_contact(contactName(id));
    for (int g = 1; g <= kGroups; ++g) {
        qv::proto::contact::ContactFolder* group = list->add_contactfolders();
        group->set_name("groups/group-" + std::to_string(g));
        for (int m = 0; m < 5; ++m)
            group->add_contactitems()->set_contact(contactName(2 + (g * 37 + m * 101) % kContacts));
    }
    for (int r = 1; r <= 2; ++r) {
        qv::proto::contact::ContactFolder* role = list->add_contactfolders();
        role->set_name("roles/role-" + std::to_string(r));
        role->set_displayname("Role " + std::to_string(r));
        for (int m = 0; m < 500; ++m)
            role->add_contactitems()->set_contact(contactName(2 + r * 1000 + m));
    }
    return response;
}

ConnectionFixture* s_f = nullptr;
ui::RosterController* s_controller = nullptr;

struct Slices
{
    double totalMs = 0;
    double longestMs = 0;
    int modelSignals = 0;
};

// Hands the list to the contact service from the event loop, as the socket does, and runs the
// loop until it is idle; a zero timer measures every turn.
Slices applyList(const qv::proto::contact::GetContactListResponse& response)
{
    Slices slices;
    QObject context;
    data::roster::RosterList* roster = s_f->account()->roster();
    QObject::connect(roster, &QAbstractItemModel::modelReset, &context, [&slices] { ++slices.modelSignals; });
    QObject::connect(
        roster, &QAbstractItemModel::layoutChanged, &context, [&slices] { ++slices.modelSignals; });
    QObject::connect(
        roster, &QAbstractItemModel::dataChanged, &context, [&slices] { ++slices.modelSignals; });
    QObject::connect(
        roster, &QAbstractItemModel::rowsInserted, &context, [&slices] { ++slices.modelSignals; });
    QObject::connect(
        roster, &QAbstractItemModel::rowsRemoved, &context, [&slices] { ++slices.modelSignals; });

    bool done = false;
    auto contacts = s_f->registry.get<service::ContactService>();
    QTimer::singleShot(0, &context, [&] {
        contacts->onMessage(response);
        done = true;
    });
    QElapsedTimer total;
    QElapsedTimer turn;
    total.start();
    turn.start();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        slices.longestMs = std::max(slices.longestMs, turn.nsecsElapsed() / 1e6);
        turn.restart();
    });
    probe.start();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // What the list queued for later turns.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    probe.stop();
    slices.longestMs = std::max(slices.longestMs, turn.nsecsElapsed() / 1e6);
    slices.totalMs = total.nsecsElapsed() / 1e6;
    return slices;
}

void emptyRoster()
{
    s_f->account()->roster()->clear();
    QSqlQuery query(s_f->registry.get<service::StoreService>()->store());
    query.exec(QStringLiteral("DELETE FROM roster WHERE name <> 'users/user-1'"));
    query.exec(QStringLiteral("DELETE FROM groupparticipant"));
    query.exec(QStringLiteral("DELETE FROM rosterrole"));
    query.exec(QStringLiteral("DELETE FROM role"));
    query.exec(QStringLiteral("DELETE FROM chatmarker"));
}

void ContactListSync(benchmark::State& state)
{
    const bool again = state.range(0) != 0;
    const qv::proto::contact::GetContactListResponse response = contactList();
    Slices sum;
    for (auto _ : state) {
        state.PauseTiming();
        emptyRoster();
        if (again)
            applyList(response);
        state.ResumeTiming();
        const Slices slices = applyList(response);
        sum.totalMs += slices.totalMs;
        sum.longestMs = std::max(sum.longestMs, slices.longestMs);
        sum.modelSignals += slices.modelSignals;
    }
    state.counters["entries"] = s_f->account()->roster()->rowCount();
    state.counters["longest_turn_ms"] = sum.longestMs;
    state.counters["model_signals"]
        = benchmark::Counter(sum.modelSignals, benchmark::Counter::kAvgIterations);
    state.SetLabel(
        again ? "the same list again (reconnect, nothing changed)" : "first sync into an empty roster");
}

// The yardstick: the stored roster's rows and their group members in one joined statement, read bare.
void StoredRosterBareSql(benchmark::State& state)
{
    for (auto _ : state) {
        QSqlQuery query(s_f->registry.get<service::StoreService>()->store());
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT roster.*, groupparticipant.name FROM roster "
                                  "LEFT JOIN groupparticipant ON groupparticipant.group_id = roster.id"));
        int rows = 0;
        while (query.next()) {
            const QSqlRecord record = query.record();
            for (int c = 0; c < record.count(); ++c)
                benchmark::DoNotOptimize(record.value(c));
            ++rows;
        }
        state.counters["rows"] = rows;
    }
    state.SetLabel("the stored roster, one joined SELECT, bare");
}

} // namespace

BENCHMARK(ContactListSync)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(StoredRosterBareSql)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    // Lives to the end of the process: its account must not outlive the application object.
    s_f = new ConnectionFixture(88, false);
    s_f->start();
    if (!QTest::qWaitFor([] { return s_f->account()->storeState() == data::Account::StoreReady; }, 60000)) {
        std::fprintf(stderr, "the client database did not open\n");
        return 1;
    }
    s_controller = new ui::RosterController;
    s_f->registry.add(s_controller);
    s_controller->setRegistry(&s_f->registry);
    s_controller->initController();
    std::printf("bench_contactsync: %d contacts, %d groups\n", kContacts, kGroups);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_f->account()->roster()->clear();
    return 0;
}
