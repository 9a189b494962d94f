// Legacy server messages converted into commands per second, for a realistic mix of what the PBX
// pushes and answers in the legacy schema: mostly call channel events, then pickup events, queue
// member states, record events, answers, single phonebook entries, a phonebook page, the label
// catalogue and the current locations. "ParseAndConvert" is what the connection does with such a
// frame (decode into a fresh envelope in an arena, then the command factory); "Convert" the factory alone on
// envelopes decoded beforehand; "BareParse" is protobuf's own ParseFromArray on the same bytes, as the
// yardstick. Prints figures and asserts nothing.

#include "ServerFrameMix.h"
#include "cmd/factory/CommandFactory.h"
#include "proto/EnvelopeArena.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

using qv::proto::message::ServerMessage;
namespace pb = google::protobuf;

namespace {

// The seed varies the fields so that frames differ. Seed 12 gives a ringing, outbound event from
// queues/queue-3 with labels/label-19, as 12 divides by 3, 2 and 4 and 17 + 12 % 5 is 19.
std::string channelEvent(int seed)
{
    ServerMessage msg;
    msg.set_id(0);
    auto* event = msg.mutable_channelevent();
    event->mutable_busysince()->set_seconds(1700000000 + seed);
    event->mutable_busysince()->set_nanos(250000000);
    event->set_eventtype(seed % 3 == 0 ? "ringing" : "busy");
    event->set_eventid("events/event-" + std::to_string(880000 + seed));
    // The base lies above 4294967295, so the number needs 64 bits.
    event->set_phonecallid(4400000000ULL + seed);
    event->set_chain("1700000000." + std::to_string(4711 + seed));
    event->set_outbound(seed % 2 == 0);
    event->set_username("alice");
    event->set_sourcename("Erika Mustermann");
    event->set_sourcenumber("+498912345678");
    event->set_sourcephonebookentryid(5512);
    event->set_device("Desk phone");
    event->set_targetname("Max Mustermann");
    event->set_targetnumber("12");
    event->set_fromname("Erika Mustermann");
    event->set_fromnumber("+498912345678");
    event->set_fromresource(seed % 4 == 0 ? "queues/queue-3" : "users/user-34");
    auto* label = event->add_labels();
    label->set_name("labels/label-" + std::to_string(17 + seed % 5));
    label->set_display_name("VIP");
    label->set_type(qv::proto::call::Label::GENERIC);
    label->set_visible(true);
    return msg.SerializeAsString();
}

// Fills an entry that stays owned by the caller's message; used for single entries and for each
// row of a page.
void fillEntry(qv::proto::legacy::PhonebookEntry* entry, int seed)
{
    entry->set_id(3100 + seed);
    entry->set_type("person");
    entry->set_timestamp(1700000000000ULL + seed);
    // The umlaut takes two bytes in UTF-8, the encoding protobuf strings use, so this source has
    // to stay saved as UTF-8.
    entry->set_firstname("Jörg");
    entry->set_surname("Schmidt-" + std::to_string(seed));
    entry->set_phone("+4930123" + std::to_string(seed));
    entry->set_mobile("+49170" + std::to_string(seed));
    entry->set_email("js" + std::to_string(seed) + "@example.net");
    entry->set_displayname("Jörg Schmidt");
    entry->set_organisation("ACME GmbH");
    auto* label = entry->mutable_labellist()->add_labels();
    label->set_id(4);
    label->set_displayname("Customer");
    label->set_type("Generic");
    label->set_visible(true);
}

// Odd seeds ring and even ones are gone, so the ten pickup events of a round split evenly.
std::string pickupEvent(int seed)
{
    ServerMessage msg;
    auto* event = msg.mutable_pickupevent();
    event->set_eventtype(seed % 2 ? "ringing" : "gone");
    event->set_eventid("events/event-" + std::to_string(990000 + seed));
    event->set_sourcename("Erika Mustermann");
    event->set_sourcenumber("+498912345678");
    event->set_target("205");
    event->set_queue("queues/queue-3");
    event->set_queuename("Sales");
    return msg.SerializeAsString();
}

// The pause reason follows the paused flag: seed 72 is paused for "Lunch" in queue-0, seed 73 is
// not paused, has an empty reason and belongs to queue-1.
std::string queueMemberState(int seed)
{
    ServerMessage msg;
    auto* state = msg.mutable_queuememberstate();
    state->set_agent("alice");
    state->set_queue("queues/queue-" + std::to_string(seed % 4));
    state->set_loggedin(true);
    state->set_paused(seed % 3 == 0);
    state->set_pausereason(seed % 3 == 0 ? "Lunch" : "");
    state->set_eventtype("UPDATE");
    state->set_eventid("events/event-" + std::to_string(770000 + seed));
    return msg.SerializeAsString();
}

std::string recordEvent(int seed)
{
    ServerMessage msg;
    auto* event = msg.mutable_recordevent();
    event->set_phonecallid(440000 + seed);
    event->set_eventtype("start");
    event->set_eventid("events/event-" + std::to_string(660000 + seed));
    event->set_ruleid(3);
    event->set_file("rec-" + std::to_string(seed) + ".wav");
    event->set_permission("auto");
    return msg.SerializeAsString();
}

std::string success(int seed)
{
    ServerMessage msg;
    // Answers, single entries and pages use the offsets 3, 5 and 7 on twice the seed. As seeds
    // rise through a round in that order, no two of these frames share an id: seed 92 gives 187,
    // seed 93 gives 191.
    msg.set_id(3 + 2 * seed);
    // Marks the empty submessage as present; without this call the frame would carry nothing but
    // its id.
    msg.mutable_success();
    return msg.SerializeAsString();
}

std::string phonebookEntry(int seed)
{
    ServerMessage msg;
    msg.set_id(5 + 2 * seed);
    fillEntry(msg.mutable_phonebookentry(), seed);
    return msg.SerializeAsString();
}

std::string phonebookPage(int seed)
{
    ServerMessage msg;
    msg.set_id(7 + 2 * seed);
    auto* page = msg.mutable_phonebooklist();
    page->set_limit(25);
    page->set_total(812);
    for (int i = 0; i < 25; ++i)
        fillEntry(page->add_phonebookentries(), seed * 25 + i);
    return msg.SerializeAsString();
}

// Ignores the seed, so every catalogue frame has the same content. Every fourth label, starting
// with the first, is a "Skill", five of the twenty.
std::string labelCatalogue(int)
{
    ServerMessage msg;
    for (int i = 0; i < 20; ++i) {
        auto* label = msg.mutable_labellist()->add_labels();
        label->set_id(i + 1);
        label->set_displayname("Label " + std::to_string(i + 1));
        label->set_type(i % 4 ? "Generic" : "Skill");
        label->set_visible(true);
    }
    return msg.SerializeAsString();
}

// Also independent of the seed: one location with four devices, ids 5 to 8, of which the first is
// the softphone.
std::string currentLocations(int)
{
    ServerMessage msg;
    auto* office = msg.mutable_setlocation()->mutable_locationlist()->add_locations();
    office->set_id(3);
    office->set_name("Office");
    office->set_isstatic(true);
    office->set_username("alice");
    for (int i = 0; i < 4; ++i) {
        auto* entry = office->add_deviceentries();
        entry->set_timeoutinternal(20);
        entry->set_timeoutexternal(20);
        entry->set_timeoutqueue(20);
        entry->set_configurable(true);
        auto* device = entry->mutable_phonedevice();
        device->set_id(5 + i);
        device->set_name("Device " + std::to_string(i));
        device->set_type(i == 0 ? "Integrated Softphone" : "SIP Phone");
        device->add_capabilities("dial");
        device->add_capabilities("hold");
        device->add_capabilities("transfer");
    }
    return msg.SerializeAsString();
}

// Per hundred frames: 60 channel events, 10 pickup events, 10 member states, 5 record events,
// 8 answers, 4 phonebook entries, 1 phonebook page of 25, 1 label catalogue, 1 location change.
const std::vector<std::string>& frames()
{
    // Built once, on the first call, which main makes for its printed count; the cost of building
    // the frames therefore stays out of every benchmark.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (int round = 0; round < 10; ++round) {
            for (int i = 0; i < 100; ++i) {
                // Runs from 0 to 999 without repeats. Round 3 with i = 62 gives seed 362, a pickup
                // event of type "gone".
                const int seed = round * 100 + i;
                // The limits are running totals of the shares, so changing one kind's share moves
                // every later limit. Answers, for example, take 85 to 92, which makes eight.
                if (i < 60)
                    out.push_back(channelEvent(seed));
                else if (i < 70)
                    out.push_back(pickupEvent(seed));
                else if (i < 80)
                    out.push_back(queueMemberState(seed));
                else if (i < 85)
                    out.push_back(recordEvent(seed));
                else if (i < 93)
                    out.push_back(success(seed));
                else if (i < 97)
                    out.push_back(phonebookEntry(seed));
                else if (i == 97)
                    out.push_back(phonebookPage(seed));
                else if (i == 98)
                    out.push_back(labelCatalogue(seed));
                else
                    out.push_back(currentLocations(seed));
            }
        }
        return out;
    }();
    return list;
}

// All three benchmarks report through this with the same list and unit, which makes their rates
// comparable.
void setCounters(benchmark::State& state)
{
    benchmarks::setFrameCounters(state, "frames", frames());
}

// One iteration works through the whole mix of 1000 frames, so the time shown is per pass and not
// per frame.
void ParseAndConvert(benchmark::State& state)
{
    const qv::cmd::CommandFactory& factory = qv::cmd::CommandFactory::Instance();
    for (auto _ : state) {
        for (const std::string& frame : frames()) {
            // Created for each frame, so setting up and releasing the arena is part of the
            // measured time. The command is declared later and thus destroyed first, while the
            // envelope it was made from still exists.
            qv::proto::EnvelopeArena envelope;
            ServerMessage& msg = envelope.message();
            const bool ok = msg.ParseFromArray(frame.data(), int(frame.size()));
            CommandPtr cmd = factory.Create(msg);
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(cmd);
        }
    }
    setCounters(state);
}
BENCHMARK(ParseAndConvert);

// The conversion alone, on envelopes parsed beforehand.
void Convert(benchmark::State& state)
{
    const qv::cmd::CommandFactory& factory = qv::cmd::CommandFactory::Instance();
    // These envelopes are ordinary objects in a vector, not in an arena, and are decoded before
    // the timed loop starts.
    std::vector<ServerMessage> parsed(frames().size());
    for (std::size_t i = 0; i < parsed.size(); ++i)
        parsed[i].ParseFromString(frames()[i]);
    for (auto _ : state) {
        // The same envelopes serve every iteration, hence the const reference. Each command is
        // released at the end of its turn, so its destruction is timed too.
        for (const ServerMessage& msg : parsed) {
            CommandPtr cmd = factory.Create(msg);
            benchmark::DoNotOptimize(cmd);
        }
    }
    setCounters(state);
}
BENCHMARK(Convert);

void BareParse(benchmark::State& state)
{
    // Given this file's own frames, so the yardstick reads exactly the bytes that ParseAndConvert
    // decodes.
    benchmarks::parseEveryFrame(state, frames());
    setCounters(state);
}
BENCHMARK(BareParse);

} // namespace

int main(int argc, char** argv)
{
    // Stops the program if the protobuf headers and the linked library do not match.
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    std::printf("bench_commands: %zu legacy frames in the mix\n", frames().size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // No protobuf message may be used after this. The static frame list outlives the call but
    // holds only plain strings, and the envelopes in Convert are gone by then.
    pb::ShutdownProtobufLibrary();
    return 0;
}
