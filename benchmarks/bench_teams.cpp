// Teams under load. "MergeWaitingCalls" decodes a 1,000-entry waiting-call event and merges it
// into the team's list, which already shows those calls (the steady state of a busy queue, one
// event a change); "ParseWaitingCalls" is protobuf's own parsing of the same bytes, the
// yardstick. "MemberStatesEvent" applies a 500-member state event to a team whose member list is
// shown through the sorted member view, the way the team service does (one update per member,
// then the removal of members no longer listed); "BatchedMemberUpdate" sets the same states and
// tells the view once, as the yardstick; "MemberStatesOneByOne" updates member by member, each
// with its own change notice, for comparison. Prints figures and asserts nothing.

#include "data/queue/TeamMember.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/queue/TeamWaitingCalls.h"
#include "data/roster/RosterUser.h"
#include "team.pb.h"
#include "ui/queue/TeamDetailsProxyModel.h"

#include <QCoreApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

constexpr int WaitingCalls = 1000;
constexpr int Members = 500;

std::string waitingCallEvent()
{
    qv::proto::team::QueueCallEntryListEvent event;
    event.set_name("queues/queue-1");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < WaitingCalls; ++i) {
        qv::proto::team::QueueCallEntry* entry = event.add_call_entries();
        entry->set_phonecall(100000 + i);
        entry->set_display_name("Caller " + std::to_string(i));
        entry->set_number("+4930" + std::to_string(1000000 + i));
        entry->mutable_since()->set_seconds(now - i);
        qv::proto::call::Label* label = entry->add_labels();
        label->set_name("labels/label-" + std::to_string(i % 7));
        label->set_display_name("Skill " + std::to_string(i % 7));
    }
    return event.SerializeAsString();
}

void ParseWaitingCalls(benchmark::State& state)
{
    const std::string bytes = waitingCallEvent();
    for (auto _ : state) {
        qv::proto::team::QueueCallEntryListEvent event;
        benchmark::DoNotOptimize(event.ParseFromString(bytes));
    }
    state.counters["events/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ParseWaitingCalls)->Unit(benchmark::kMicrosecond);

void MergeWaitingCalls(benchmark::State& state)
{
    const std::string bytes = waitingCallEvent();
    data::queue::TeamWaitingCalls calls;
    {
        qv::proto::team::QueueCallEntryListEvent first;
        first.ParseFromString(bytes);
        calls.updateCalls(first);
    }
    for (auto _ : state) {
        qv::proto::team::QueueCallEntryListEvent event;
        event.ParseFromString(bytes);
        calls.updateCalls(event);
    }
    state.counters["events/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rows"] = double(calls.rowCount());
}
BENCHMARK(MergeWaitingCalls)->Unit(benchmark::kMicrosecond);

// The merge alone, on an event parsed beforehand.
void MergeOnlyWaitingCalls(benchmark::State& state)
{
    qv::proto::team::QueueCallEntryListEvent event;
    event.ParseFromString(waitingCallEvent());
    data::queue::TeamWaitingCalls calls;
    calls.updateCalls(event);
    for (auto _ : state)
        calls.updateCalls(event);
    state.counters["events/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MergeOnlyWaitingCalls)->Unit(benchmark::kMicrosecond);

struct MemberFixture
{
    MemberFixture()
    {
        for (int i = 0; i < Members; ++i) {
            auto user = data::RosterUser::newShared(QStringLiteral("users/user-%1").arg(i));
            user->setFullName(QStringLiteral("Agent %1").arg(i, 3, 10, QLatin1Char('0')));
            user->setBareJid(QStringLiteral("agent%1@quvera-test").arg(i));
            users.append(user);
        }
        view.setMembers(&members);
        apply(event(0));
    }

    // Every agent changes state against the previous round.
    qv::proto::team::QueueMemberStatesEvent event(int round) const
    {
        qv::proto::team::QueueMemberStatesEvent result;
        result.set_name("queues/queue-1");
        for (int i = 0; i < Members; ++i) {
            qv::proto::team::QueueMemberState* state = result.add_member_states();
            state->set_name(users.at(i)->name().toStdString());
            state->set_dynamic(true);
            state->set_loggedin((i + round) % 5 != 0);
            state->set_paused((i + round) % 3 == 0);
        }
        return result;
    }

    // As the team service applies an event.
    void apply(const qv::proto::team::QueueMemberStatesEvent& states)
    {
        members.updateMembers(users, states);
        members.removeDeletedMembers(states);
    }

    // One update call per member, each with its own change notice.
    void applyOneByOne(const qv::proto::team::QueueMemberStatesEvent& states)
    {
        for (int i = 0; i < states.member_states_size(); ++i)
            members.updateMember(users.at(i), states.member_states(i));
        members.removeDeletedMembers(states);
    }

    QList<QSharedPointer<data::RosterUser>> users;
    data::queue::TeamMembers members;
    ui::TeamDetailsProxyModel view;
};

void MemberStatesEvent(benchmark::State& state)
{
    MemberFixture f;
    const qv::proto::team::QueueMemberStatesEvent events[] = { f.event(1), f.event(2) };
    int round = 0;
    for (auto _ : state)
        f.apply(events[round++ % 2]);
    state.counters["events/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rows"] = double(f.view.rowCount());
}
BENCHMARK(MemberStatesEvent)->Unit(benchmark::kMicrosecond);

void MemberStatesOneByOne(benchmark::State& state)
{
    MemberFixture f;
    const qv::proto::team::QueueMemberStatesEvent events[] = { f.event(1), f.event(2) };
    int round = 0;
    for (auto _ : state)
        f.applyOneByOne(events[round++ % 2]);
    state.counters["events/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MemberStatesOneByOne)->Unit(benchmark::kMicrosecond);

void BatchedMemberUpdate(benchmark::State& state)
{
    MemberFixture f;
    const qv::proto::team::QueueMemberStatesEvent events[] = { f.event(1), f.event(2) };
    int round = 0;
    for (auto _ : state) {
        const qv::proto::team::QueueMemberStatesEvent& states = events[round++ % 2];
        for (int row = 0; row < Members; ++row) {
            auto* member = f.members.index(row, 0)
                               .data(data::queue::TeamMembers::MemberRole)
                               .value<data::queue::TeamMember*>();
            member->memberPresence()->setState(states.member_states(row));
        }
        emit f.members.dataChanged(f.members.index(0, 0), f.members.index(Members - 1, 0));
    }
    state.counters["events/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rows"] = double(f.view.rowCount());
}
BENCHMARK(BatchedMemberUpdate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("bench_teams: %d waiting calls, %d members\n", WaitingCalls, Members);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
