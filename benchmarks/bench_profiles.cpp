// A full profile list event of 500 profiles applied the way the client applies it (decode the
// frame, rebuild the account's profile list, the views' filtered and sorted proxy following it),
// beside bare protobuf parsing of the same frame as the ceiling. Prints the ratio and the longest
// single application, which runs in one turn of the event loop. Asserts nothing.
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

const std::string& frame()
{
    static const std::string bytes = [] {
        ServerMessage message;
        pb::FullProfileListEvent* event = message.mutable_full_profile_list_event();
        for (int i = 0; i < ProfileCount; ++i) {
            pb::FullProfileListEvent::ProfileListEntry* entry = event->add_entries();
            // A few system and admin profiles, the rest the user's own, in no particular order.
            const char* owner = i % 50 == 0 ? "system" : i % 25 == 0 ? "admin" : "users/user-7";
            entry->set_name(std::string(owner) + "/profiles/profile-" + std::to_string(i));
            entry->mutable_profile_info()->set_display_name("Profile " + std::to_string((i * 7919) % 1000));
            entry->mutable_profile_info()->set_icon(pb::ProfileInfo::StatusIcon(1 + i % 34));
            entry->mutable_profile_info()->set_color(pb::ProfileInfo::StatusColor(1 + i % 5));
            entry->mutable_profile_info()->set_publish_icon(true);
        }
        return message.SerializeAsString();
    }();
    return bytes;
}

double s_longestApplyMs = 0;

void ApplyListEvent(benchmark::State& state)
{
    service::Registry registry;
    auto* service = new service::ProfileService(&registry);
    service->setRegistry(&registry);
    data::Account* account = registry.accountShared().data();
    account->setCanEditProfiles(true);
    for (auto _ : state) {
        QElapsedTimer turn;
        turn.start();
        ServerMessage message;
        message.ParseFromArray(frame().data(), int(frame().size()));
        service->onMessage(message.full_profile_list_event());
        s_longestApplyMs = std::max(s_longestApplyMs, double(turn.nsecsElapsed()) / 1e6);
    }
    benchmark::DoNotOptimize(account->profilesListProxyModel()->rowCount());
    state.counters["profiles"] = account->profilesList()->rowCount();
    state.counters["shown"] = account->profilesListProxyModel()->rowCount();
}
BENCHMARK(ApplyListEvent)->Unit(benchmark::kMillisecond);

void BareParse(benchmark::State& state)
{
    for (auto _ : state) {
        ServerMessage message;
        benchmark::DoNotOptimize(message.ParseFromArray(frame().data(), int(frame().size())));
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
    std::printf(
        "bench_profiles: a full list event of %d profiles, %zu bytes\n", ProfileCount, frame().size());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double apply = reporter.times["ApplyListEvent"];
    const double bare = reporter.times["BareParse"];
    if (apply > 0 && bare > 0)
        std::printf("bench_profiles: applying the event costs %.2fx bare parsing (goal: at most 3x); longest "
                    "application %.2f ms (goal: under 50 ms)\n",
            apply / bare, s_longestApplyMs);
    google::protobuf::ShutdownProtobufLibrary();
    return 0;
}
