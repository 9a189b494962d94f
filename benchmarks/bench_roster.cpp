// The roster on a 10,000-entry client.db with 100,000 chat rows and 50,000 call-history rows, each
// figure beside its yardstick in the same run:
// - loading the roster through the roster store, beside the same SQL read bare;
// - the roster controller's whole load (entries, every group's members, every entry's roles) with
//   one statement per entry as it was, and with one joined statement each as it is now;
// - the roster proxy's text filter, beside the same filter with its tokens computed once;
// - one change of 100 contacts (parse, update the roster objects, one store transaction), beside
//   bare parsing and one transaction of the same updates.
// Prints figures, asserts nothing.

#include "contact.pb.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/contact/factory/ContactFactory.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "ui/roster/RosterProxyModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// Resident memory of this process in MiB, from /proc.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

namespace {

constexpr int kRoster = 10000;
constexpr int kChat = 100000;
constexpr int kHistory = 50000;

service::Registry* s_registry = nullptr;
service::StoreService* s_storeService = nullptr;
service::store::RosterStore* s_rosterStore = nullptr;
service::store::RoleStore* s_roleStore = nullptr;

void fill()
{
    QSqlDatabase db = s_storeService->store();
    db.transaction();
    QSqlQuery roster(db);
    roster.prepare(QStringLiteral("INSERT INTO roster (name, username, display_name, extension, type, "
                                  "status_text) VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kRoster; ++i) {
        roster.addBindValue(QStringLiteral("users/user-%1").arg(i + 2));
        roster.addBindValue(QStringLiteral("user%1").arg(i + 2));
        roster.addBindValue(QStringLiteral("Person %1 Department %2").arg(i).arg(i % 17));
        roster.addBindValue(QString::number(1000 + i));
        roster.addBindValue(i % 50 == 0 ? 1 : 0);
        roster.addBindValue(i % 5 == 0 ? QStringLiteral("In a meeting") : QString());
        roster.exec();
    }
    QSqlQuery chat(db);
    chat.prepare(QStringLiteral("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, "
                                "type) VALUES (?, ?, ?, ?, ?, 0)"));
    for (int i = 0; i < kChat; ++i) {
        chat.addBindValue(QStringLiteral("events/event-%1").arg(i));
        chat.addBindValue(1 + int((qint64(i) * 7919) % kRoster));
        chat.addBindValue(1 + int((qint64(i) * 104729) % kRoster));
        chat.addBindValue(QStringLiteral("message %1").arg(i));
        chat.addBindValue(qint64(1700000000000) + i * 1000);
        chat.exec();
    }
    QSqlQuery journal(db);
    journal.prepare(QStringLiteral("INSERT INTO journal (name, source, target, time) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < kHistory; ++i) {
        journal.addBindValue(QStringLiteral("journal/entry-%1").arg(i));
        journal.addBindValue(QStringLiteral("users/user-%1").arg((i * 7919) % (kRoster + 500)));
        journal.addBindValue(QStringLiteral("users/user-1"));
        journal.addBindValue(1700000000 + i);
        journal.exec();
    }
    // Every group (each fiftieth entry) with five members, and two roles of 500 members each.
    QSqlQuery member(db);
    member.prepare(
        QStringLiteral("INSERT INTO groupparticipant (name, participant_id, group_id) VALUES (?, ?, ?)"));
    for (int group = 0; group < kRoster; group += 50) {
        for (int m = 1; m <= 5; ++m) {
            member.addBindValue(QStringLiteral("groups/group-%1/participants/user-%2").arg(group).arg(m));
            member.addBindValue(1 + group + m);
            member.addBindValue(1 + group);
            member.exec();
        }
    }
    QSqlQuery role(db);
    role.exec(QStringLiteral("INSERT INTO role (id, name, display_name) VALUES "
                             "('1', 'roles/role-1', 'One'), ('2', 'roles/role-2', 'Two')"));
    role.prepare(QStringLiteral("INSERT INTO rosterrole (roster_id, role_id) VALUES (?, ?)"));
    for (int m = 0; m < 1000; ++m) {
        role.addBindValue(1 + m * 7);
        role.addBindValue(m % 2 + 1);
        role.exec();
    }
    db.commit();
}

// What the roster controller loads at start: the entries, then each group's members and each
// entry's roles. perEntry: one statement per group and per entry, as it was.
int loadRoster(bool perEntry)
{
    const QList<QSharedPointer<data::RosterItem>> items = s_rosterStore->selectAllRosterItems();
    int members = 0;
    if (perEntry) {
        for (const QSharedPointer<data::RosterItem>& item : items) {
            if (item->isGroup())
                members += int(s_rosterStore->selectAllParticipantsForGroup(item->name()).size());
            const QStringList roles = s_roleStore->selectAllRoleNamesForContact(item->name());
            item->initRoleNames(QSet<QString>(roles.cbegin(), roles.cend()));
        }
        return members;
    }
    const auto participants = s_rosterStore->selectAllParticipants();
    const auto roles = s_roleStore->selectAllRoleNamesByContact();
    for (const QSharedPointer<data::RosterItem>& item : items) {
        if (item->isGroup())
            members += int(participants.value(item->name()).size());
        item->initRoleNames(roles.value(item->name()));
    }
    return members;
}

void BM_RosterControllerLoad(benchmark::State& state)
{
    const bool perEntry = state.range(0) == 0;
    for (auto _ : state)
        state.counters["members"] = loadRoster(perEntry);
    state.SetLabel(perEntry ? "entries, then a statement per group and per entry (before)"
                            : "entries, members and roles in one statement each");
}

void BM_LoadRoster(benchmark::State& state)
{
    for (auto _ : state) {
        const auto items = s_rosterStore->selectAllRosterItems();
        benchmark::DoNotOptimize(items.size());
        state.counters["entries"] = double(items.size());
    }
    state.SetLabel("roster store: objects for every row");
}

// The yardstick: the store's own query, each row's columns read, no objects made.
void BM_LoadRosterBareSql(benchmark::State& state)
{
    QSqlQuery probe = s_rosterStore->selectItemByName(QStringLiteral("users/user-2"));
    const QString sql = probe.lastQuery().replace(
        QStringLiteral("WHERE roster.name = :name;"), QStringLiteral("WHERE roster.name <> 'users/user-1';"));
    for (auto _ : state) {
        QSqlQuery query(s_storeService->store());
        query.setForwardOnly(true);
        query.exec(sql);
        int rows = 0;
        while (query.next()) {
            const QSqlRecord record = query.record();
            for (int c = 0; c < record.count(); ++c)
                benchmark::DoNotOptimize(record.value(c));
            ++rows;
        }
        state.counters["entries"] = rows;
    }
    state.SetLabel("the same SQL, bare");
}

QList<QSharedPointer<data::RosterItem>> s_items;

void BM_ProxyFilter(benchmark::State& state)
{
    ui::RosterProxyModel proxy;
    proxy.setRosterList(s_registry->accountShared()->roster());
    // How many row ranges a change of the text inserts and removes: each costs the proxy a pass
    // over its mapping and the views a signal.
    int ranges = 0;
    QObject::connect(&proxy, &QAbstractItemModel::rowsInserted, [&ranges] { ++ranges; });
    QObject::connect(&proxy, &QAbstractItemModel::rowsRemoved, [&ranges] { ++ranges; });
    int i = 0;
    for (auto _ : state) {
        proxy.setFilter(QStringLiteral("person %1 department").arg(i++ % 10));
        state.counters["shown"] = proxy.rowCount();
    }
    state.counters["ranges"] = benchmark::Counter(ranges, benchmark::Counter::kAvgIterations);
    state.SetLabel("roster proxy");
}

// The order the main list shows: favourites first, then the most recent activity, then the name.
bool shownBefore(const data::RosterItem* a, const data::RosterItem* b)
{
    if (a->isFavorite() != b->isFavorite())
        return a->isFavorite();
    const QDateTime left = a->lastActivity();
    const QDateTime right = b->lastActivity();
    if (left.isValid() && right.isValid() && left != right)
        return left > right;
    return a->fullName().compare(b->fullName(), Qt::CaseInsensitive) < 0;
}

// The yardstick: the main list's rules over the same entries with the tokens split once, giving
// the same result as the proxy: the entries shown, in the order shown.
void BM_FilterTokensOnce(benchmark::State& state)
{
    int i = 0;
    std::vector<const data::RosterItem*> shown;
    for (auto _ : state) {
        const QStringList tokens
            = data::roster::RosterList::splitFilter(QStringLiteral("person %1 department").arg(i++ % 10));
        shown.clear();
        for (const auto& item : std::as_const(s_items)) {
            if (!item->isAiAgent() && !item->isHidden()
                && data::roster::RosterList::matchesFilter(item, tokens))
                shown.push_back(item.data());
        }
        std::stable_sort(shown.begin(), shown.end(), shownBefore);
        state.counters["shown"] = double(shown.size());
    }
    state.SetLabel("same filter, tokens once, plain loop and sort");
}

// The text test alone: what the filtering costs before anything is ordered.
void BM_FilterTokensOnceUnsorted(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        const QStringList tokens
            = data::roster::RosterList::splitFilter(QStringLiteral("person %1 department").arg(i++ % 10));
        int shown = 0;
        for (const auto& item : std::as_const(s_items)) {
            if (!item->isHidden() && data::roster::RosterList::matchesFilter(item, tokens))
                ++shown;
        }
        state.counters["shown"] = shown;
    }
    state.SetLabel("same filter, tokens once, plain loop, no order");
}

std::string changeEvent(int round)
{
    qv::proto::contact::ContactsChangedEvent event;
    for (int i = 0; i < 100; ++i) {
        qv::proto::contact::Contact* contact = event.add_contacts();
        contact->set_name(QStringLiteral("contacts/user-%1").arg(2 + i * 97).toStdString());
        contact->mutable_display_name()->set_value(
            QStringLiteral("Person %1 r%2").arg(i).arg(round).toStdString());
        contact->mutable_update_time()->set_seconds(1700000000 + round);
        contact->mutable_usercontact()->set_client_state(
            round % 2 ? qv::proto::contact::CLIENT_DESKTOP : qv::proto::contact::CLIENT_OFFLINE);
        contact->mutable_usercontact()->mutable_status_text()->set_value(round % 2 ? "Out" : "In");
    }
    return event.SerializeAsString();
}

void BM_ChangeEvent(benchmark::State& state)
{
    service::factory::ContactFactory factory(s_registry->accountShared());
    int round = 0;
    for (auto _ : state) {
        qv::proto::contact::ContactsChangedEvent event;
        event.ParseFromString(changeEvent(round++));
        QList<QSharedPointer<data::Contact>> changed;
        for (const auto& contact : event.contacts())
            changed.append(factory.updateContact(contact));
        s_rosterStore->writeContacts(changed);
    }
    state.SetLabel("100 contacts: parse, update objects, store");
}

void BM_ChangeEventBare(benchmark::State& state)
{
    int round = 0;
    for (auto _ : state) {
        qv::proto::contact::ContactsChangedEvent event;
        event.ParseFromString(changeEvent(round++));
        QSqlDatabase db = s_storeService->store();
        db.transaction();
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE roster SET display_name = ?, client_state = ?, status_text = "
                                      "?, update_tmstmp = ? WHERE name = ?"));
        for (const auto& contact : event.contacts()) {
            update.addBindValue(QString::fromStdString(contact.display_name().value()));
            update.addBindValue(int(contact.usercontact().client_state()));
            update.addBindValue(QString::fromStdString(contact.usercontact().status_text().value()));
            update.addBindValue(qint64(contact.update_time().seconds()));
            update.addBindValue(QStringLiteral("users/user-%1")
                                    .arg(QString::fromStdString(contact.name()).section(u'-', -1)));
            update.exec();
        }
        db.commit();
    }
    state.SetLabel("bare parse and one transaction");
}

} // namespace

BENCHMARK(BM_LoadRoster)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_LoadRosterBareSql)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_RosterControllerLoad)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(BM_ProxyFilter)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_FilterTokensOnce)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_FilterTokensOnceUnsorted)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_ChangeEvent)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();
BENCHMARK(BM_ChangeEventBare)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

int main(int argc, char** argv)
{
    // The benchmark's own options go first: the client's command line does not know them.
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    QTemporaryDir dir;
    qputenv("QV_USERDIR", dir.path().toUtf8());

    service::Registry registry;
    s_registry = &registry;
    registry.accountShared()->setName(QStringLiteral("users/user-1"));
    registry.accountShared()->environment()->setClientDbPath(dir.filePath(QStringLiteral("client.db")));
    auto* settings = new service::SettingsStore;
    settings->setPriority(10);
    registry.add(settings);
    s_storeService = new service::StoreService;
    s_storeService->setPriority(15);
    registry.add(s_storeService);
    s_rosterStore = new service::store::RosterStore;
    registry.add(s_rosterStore);
    s_roleStore = new service::store::RoleStore;
    registry.add(s_roleStore);
    registry.configureServices();
    registry.initServices();
    fill();
    // Resident memory with the stores open and the roster empty, then with the roster loaded into
    // the list and shown through the main list's proxy.
    const double emptyMiB = residentMiB();
    s_items = s_rosterStore->selectAllRosterItems();
    registry.accountShared()->roster()->init(s_items);
    {
        ui::RosterProxyModel shown;
        shown.setRosterList(registry.accountShared()->roster());
        const double loadedMiB = residentMiB();
        std::printf("resident memory: %.1f MiB empty, %.1f MiB with %d roster entries shown (+%.1f MiB)\n",
            emptyMiB, loadedMiB, int(s_items.size()), loadedMiB - emptyMiB);
        // The filter's yardstick must give what the proxy shows, row for row.
        const QString filter = QStringLiteral("person 3 department");
        shown.setFilter(filter);
        const QStringList tokens = data::roster::RosterList::splitFilter(filter);
        std::vector<const data::RosterItem*> expected;
        for (const auto& item : std::as_const(s_items)) {
            if (!item->isAiAgent() && !item->isHidden()
                && data::roster::RosterList::matchesFilter(item, tokens))
                expected.push_back(item.data());
        }
        std::stable_sort(expected.begin(), expected.end(), shownBefore);
        bool same = int(expected.size()) == shown.rowCount();
        for (int row = 0; same && row < shown.rowCount(); ++row) {
            same = shown.index(row, 0).data(data::roster::RosterList::NameRole).toString()
                == expected.at(size_t(row))->name();
        }
        std::printf("filter \"%s\": proxy shows %d rows, yardstick %d, same rows in the same order: %s\n",
            qPrintable(filter), shown.rowCount(), int(expected.size()), same ? "yes" : "no");
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The entries go before the thread's shared-pointer parent, which deletes what it still holds.
    registry.accountShared()->roster()->clear();
    s_items.clear();
    return 0;
}
