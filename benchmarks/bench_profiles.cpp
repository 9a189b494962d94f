// A full profile list event of 500 profiles applied the way the client applies it (decode the
// frame, bring the account's profile list up to date, the views' filtered and sorted proxy
// following it and read by a view as a list view reads it), beside bare protobuf parsing of the
// same frame as the ceiling. Three cases: the list after a change (one profile added, one
// removed, one renamed; the server sends the whole list after every change), the same list again,
// and a list of profiles that are all new (the first list of a session, or another account's).
// Prints the ratios and the longest single application, which runs in one turn of the event loop.
// Asserts nothing.
#include "data/account/Account.h"
#include "data/profile/ProfilesList.h"
#include "data/profile/ProfilesListProxyModel.h"
#include "message.pb.h"
#include "service/profile/ProfileService.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

using qv::proto::message::ServerMessage;
namespace pb = qv::proto::profile;

namespace {

constexpr int ProfileCount = 500;

enum class Variant { Listed, Changed, Renamed };

std::string makeFrame(Variant variant)
{
    ServerMessage message;
    pb::FullProfileListEvent* event = message.mutable_full_profile_list_event();
    for (int i = 0; i < ProfileCount; ++i) {
        // The changed list lacks one profile and has a new one in another place.
        if (variant == Variant::Changed && i == 400)
            continue;
        pb::FullProfileListEvent::ProfileListEntry* entry = event->add_entries();
        // A few system and admin profiles, the rest the user's own, in no particular order.
        const char* owner = i % 50 == 0 ? "system" : i % 25 == 0 ? "admin" : "users/user-7";
        const std::string id = variant == Variant::Renamed ? "renamed-" + std::to_string(i)
            : variant == Variant::Changed && i == 100      ? "added"
                                                           : std::to_string(i);
        entry->set_name(std::string(owner) + "/profiles/profile-" + id);
        const int shown = variant == Variant::Changed && i == 7 ? 999 : (i * 7919) % 1000;
        entry->mutable_profile_info()->set_display_name("Profile " + std::to_string(shown));
        entry->mutable_profile_info()->set_icon(pb::ProfileInfo::StatusIcon(1 + i % 34));
        entry->mutable_profile_info()->set_color(pb::ProfileInfo::StatusColor(1 + i % 5));
        entry->mutable_profile_info()->set_publish_icon(true);
    }
    return message.SerializeAsString();
}

const std::string& frame(Variant variant)
{
    static const std::string listed = makeFrame(Variant::Listed);
    static const std::string changed = makeFrame(Variant::Changed);
    static const std::string renamed = makeFrame(Variant::Renamed);
    return variant == Variant::Listed ? listed : variant == Variant::Changed ? changed : renamed;
}

double s_longestApplyMs = 0;

// What a list view does once the model has changed: count the rows and read the first screenful.
void readLikeAView(QAbstractItemModel* model)
{
    constexpr int VisibleRows = 20;
    const int rows = std::min(model->rowCount(), VisibleRows);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0);
        benchmark::DoNotOptimize(index.data(data::profile::ProfilesList::DisplayNameRole));
        benchmark::DoNotOptimize(index.data(data::profile::ProfilesList::IconRole));
        benchmark::DoNotOptimize(index.data(data::profile::ProfilesList::ColorRole));
    }
}

// Applies the listed frame and the other one by turns, each as the client applies a frame.
void applyByTurns(benchmark::State& state, Variant other)
{
    service::Registry registry;
    auto* service = new service::ProfileService(&registry);
    service->setRegistry(&registry);
    data::Account* account = registry.accountShared().data();
    account->setCanEditProfiles(true);
    QAbstractItemModel* proxy = account->profilesListProxyModel();
    bool listedNext = true;
    for (auto _ : state) {
        const std::string& bytes = frame(listedNext ? Variant::Listed : other);
        listedNext = !listedNext;
        QElapsedTimer turn;
        turn.start();
        ServerMessage message;
        message.ParseFromArray(bytes.data(), int(bytes.size()));
        service->onMessage(message.full_profile_list_event());
        // A view on the proxy reads it again after the list changed: its length and the rows it shows.
        readLikeAView(proxy);
        s_longestApplyMs = std::max(s_longestApplyMs, double(turn.nsecsElapsed()) / 1e6);
    }
    state.counters["profiles"] = account->profilesList()->rowCount();
    state.counters["shown"] = proxy->rowCount();
}

void ApplyChangedList(benchmark::State& state)
{
    applyByTurns(state, Variant::Changed);
}
BENCHMARK(ApplyChangedList)->Unit(benchmark::kMillisecond);

void ApplySameList(benchmark::State& state)
{
    applyByTurns(state, Variant::Listed);
}
BENCHMARK(ApplySameList)->Unit(benchmark::kMillisecond);

void ApplyAllNewList(benchmark::State& state)
{
    applyByTurns(state, Variant::Renamed);
}
BENCHMARK(ApplyAllNewList)->Unit(benchmark::kMillisecond);

void BareParse(benchmark::State& state)
{
    const std::string& bytes = frame(Variant::Listed);
    for (auto _ : state) {
        ServerMessage message;
        benchmark::DoNotOptimize(message.ParseFromArray(bytes.data(), int(bytes.size())));
    }
}
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's real time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    QCoreApplication app(argc, argv);
    std::printf("bench_profiles: a full list event of %d profiles, %zu bytes\n", ProfileCount,
        frame(Variant::Listed).size());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double bare = reporter.times["BareParse"];
    const struct
    {
        const char* name;
        const char* what;
    } cases[] = {
        { "ApplyChangedList", "a changed list" },
        { "ApplySameList", "the same list" },
        { "ApplyAllNewList", "a list of new profiles" },
    };
    for (const auto& c : cases) {
        const double apply = reporter.times[c.name];
        if (apply > 0 && bare > 0)
            std::printf("bench_profiles: applying %s costs %.2fx bare parsing\n", c.what, apply / bare);
    }
    std::printf("bench_profiles: goal for a changed list: at most 3x; longest application %.2f ms (goal: "
                "under 50 ms)\n",
        s_longestApplyMs);
    google::protobuf::ShutdownProtobufLibrary();
    return 0;
}
