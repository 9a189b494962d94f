// Envelopes decoded per second for a realistic mix of what the server pushes: presence
// changes, call channel events, chat events from the event stream and typing notices.
// "ParseAndName" is what the connection does with every frame before dispatch (decode into a
// fresh envelope, clear it on failure, name it for the log); "BareParse" is protobuf's own
// ParseFromArray on the same bytes, as the yardstick. Prints figures and asserts nothing.

#include "ServerFrameMix.h"
#include "proto/Envelope.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

using qv::proto::message::ServerMessage;
namespace pb = google::protobuf;

namespace {

using benchmarks::frames;

void setCounters(benchmark::State& state)
{
    benchmarks::setFrameCounters(state, "envelopes");
}

void ParseAndName(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string& frame : frames()) {
            ServerMessage msg;
            const bool ok
                = qv::proto::parseEnvelope(QByteArrayView(frame.data(), qsizetype(frame.size())), msg);
            QString name = qv::proto::messageName(msg);
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(name);
        }
    }
    setCounters(state);
}
BENCHMARK(ParseAndName);

void BareParse(benchmark::State& state)
{
    benchmarks::parseEveryFrame(state);
    setCounters(state);
}
BENCHMARK(BareParse);

} // namespace

int main(int argc, char** argv)
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    std::printf("bench_envelope: %zu frames in the mix\n", frames().size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pb::ShutdownProtobufLibrary();
    return 0;
}
