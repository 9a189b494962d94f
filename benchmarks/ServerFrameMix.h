/*
 * Builds one thousand serialized ServerMessage frames on first use, keeps them for the rest of the
 * process, and measures the parsing of such a list. The four builders each turn a seed into one
 * frame, setting fields by hand or leaving them to fill(), which walks a message by reflection.
 * frames() calls them in a fixed pattern, so every run sees the same bytes. Both benchmark helpers
 * take that list unless the caller passes its own, and must be given the same one for their
 * figures to match.
 */
#pragma once

// A realistic mix of what the server pushes, as serialized frames: presence changes, call channel
// events, chat events from the event stream and typing notices (40, 30, 20 and 10 %, interleaved).

#include "message.pb.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace benchmarks {

using qv::proto::message::ServerMessage;
namespace pb = google::protobuf;

// Fills the fields of a message whose layout belongs to another area of the schema with
// plausible values, so that the frame carries what a real one would: names and texts for
// strings, ids for numbers, one entry per repeated field, nested messages two levels down.
inline void fill(pb::Message* msg, int depth, int seed)
{
    const pb::Descriptor* d = msg->GetDescriptor();
    const pb::Reflection* r = msg->GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        // Setting one member of a oneof clears the others, so only the first declared member is
        // filled and the rest are skipped.
        if (f->containing_oneof() && f->containing_oneof()->field(0) != f)
            continue;
        const bool repeated = f->is_repeated();
        // The number varies with seed and field index, so neighbouring fields differ: seed 2 at
        // index 1 gives 1000 + 14 + 1, "users/user-1015".
        const std::string text = f->name() == "message" || f->name() == "text"
            ? "Can we move the review to 3 pm? The customer called again about the invoice."
            : "users/user-" + std::to_string(1000 + seed * 7 + i);
        switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_STRING:
            repeated ? r->AddString(msg, f, text) : r->SetString(msg, f, text);
            break;
        case pb::FieldDescriptor::CPPTYPE_INT32:
            repeated ? r->AddInt32(msg, f, 17 + seed) : r->SetInt32(msg, f, 17 + seed);
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            repeated ? r->AddInt64(msg, f, 1700000000 + seed) : r->SetInt64(msg, f, 1700000000 + seed);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            repeated ? r->AddUInt32(msg, f, 17 + seed) : r->SetUInt32(msg, f, 17 + seed);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            repeated ? r->AddUInt64(msg, f, 880000 + seed) : r->SetUInt64(msg, f, 880000 + seed);
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            repeated ? r->AddBool(msg, f, true) : r->SetBool(msg, f, true);
            break;
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            // Takes the second declared value, because proto3 leaves an enum field without
            // presence off the wire when it holds its zero default. An enum with a single value
            // stays unset.
            if (f->enum_type()->value_count() > 1)
                repeated ? r->AddEnumValue(msg, f, f->enum_type()->value(1)->number())
                         : r->SetEnumValue(msg, f, f->enum_type()->value(1)->number());
            break;
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // The depth ends the recursion even for a message type that contains itself. At depth
            // 0 a nested message is not created at all, so it adds no bytes.
            if (depth > 0)
                fill(repeated ? r->AddMessage(msg, f) : r->MutableMessage(msg, f), depth - 1, seed);
            break;
        // Float and double fields end up here and stay unset.
        default:
            break;
        }
    }
}

inline std::string presenceChange(int seed)
{
    ServerMessage msg;
    auto* event = msg.mutable_contact_contactschangedevent();
    // Depth 2 fills the event, its nested messages and the messages inside those.
    fill(event, 2, seed);
    return msg.SerializeAsString();
}

inline std::string channelEvent(int seed)
{
    ServerMessage msg;
    auto* event = msg.mutable_channelevent();
    // Only this time, the event id and the call id depend on the seed. The other values are the
    // same in each frame, so frames differ little in size.
    event->mutable_busysince()->set_seconds(1700000000 + seed);
    event->set_eventtype("RINGING");
    // The seed is appended without padding, so the length varies: 7 gives "SIP/1234-00007" and 41
    // gives "SIP/1234-000041".
    event->set_eventid("SIP/1234-0000" + std::to_string(seed));
    event->set_phonecallid(4400000 + seed);
    event->set_chain("1700000000.4711");
    event->set_username("users/user-12");
    event->set_sourcename("Erika Mustermann");
    event->set_sourcenumber("+498912345678");
    event->set_sourcephonebookentryid(5512);
    event->set_device("softphone-12");
    event->set_targetname("Max Mustermann");
    event->set_targetnumber("12");
    event->set_fromname("Erika Mustermann");
    event->set_fromnumber("+498912345678");
    return msg.SerializeAsString();
}

inline std::string chatEvent(int seed)
{
    ServerMessage msg;
    auto* event = msg.mutable_eventsevent()->add_events();
    event->set_name("events/event-" + std::to_string(90000 + seed));
    event->mutable_update_time()->set_seconds(1700000000 + seed);
    event->set_source("users/user-34");
    event->set_target("users/user-12");
    // The envelope above is set by hand; only the text message inside the payload goes through
    // fill().
    fill(event->mutable_payload()->mutable_chat_textmessage(), 2, seed);
    return msg.SerializeAsString();
}

inline std::string typingEvent(int seed)
{
    ServerMessage msg;
    // One level of nesting here, against two in the presence and chat frames.
    fill(msg.mutable_typingevent(), 1, seed);
    return msg.SerializeAsString();
}

inline const std::vector<std::string>& frames()
{
    // The static is initialised once, by the first caller, and the reference returned stays valid
    // until the process ends.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 100; ++i) {
            // One round of ten frames holds four 0s, three 1s, two 2s and one 3, spread out so
            // that equal kinds never stand side by side.
            for (int k : { 0, 1, 0, 2, 1, 0, 3, 1, 0, 2 }) {
                // Each round adds ten frames, so the remainder is the position in the round and
                // the seed equals the frame's index: in round 3 the fourth frame sees a size of 33
                // and gets 30 + 3 = 33.
                const int seed = i * 10 + int(out.size() % 10);
                out.push_back(k == 0 ? presenceChange(seed)
                        : k == 1     ? channelEvent(seed)
                        : k == 2     ? chatEvent(seed)
                                     : typingEvent(seed));
            }
        }
        return out;
    }();
    return list;
}

// The yardstick: protobuf's own ParseFromArray of every frame of a mix, once per iteration.
inline void parseEveryFrame(benchmark::State& state, const std::vector<std::string>& mix = frames())
{
    // A default mix is built while the arguments are evaluated, before this loop starts the clock,
    // so building it is not timed.
    for (auto _ : state) {
        for (const std::string& frame : mix) {
            // A new message per frame keeps its construction and destruction in the measured time;
            // a reused one would keep its allocations and look cheaper.
            ServerMessage msg;
            const bool ok = msg.ParseFromArray(frame.data(), int(frame.size()));
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(msg);
        }
    }
}

// Frames per second under the unit's name ("frames" gives "frames/s") and the mean frame size.
inline void setFrameCounters(
    benchmark::State& state, const std::string& unit, const std::vector<std::string>& mix = frames())
{
    std::size_t bytes = 0;
    for (const std::string& frame : mix)
        bytes += frame.size();
    // The mix needs at least one frame, since the mean size divides by this count.
    const auto perRun = double(mix.size());
    // kIsRate divides the total by the measured time: 1000 frames in 50 iterations over 2 s give
    // 25000 per second. Call this after the benchmark loop, when the iteration count is final.
    state.counters[unit + "/s"]
        = benchmark::Counter(perRun * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes/frame"] = double(bytes) / perRun;
}

} // namespace benchmarks
