#pragma once

#include "message.pb.h"

#include <cstddef>
#include <google/protobuf/arena.h>

namespace qv::proto {

// A server message for decoding one frame into, in an arena that starts in a block of this object:
// a frame of the usual size is decoded without a heap allocation (on the heap every string field
// of a message is an allocation and a free of its own, a quarter of a frame's way to its command),
// and a larger frame takes further blocks, which go all at once with the arena. Made on the stack
// for one frame; the message lives as long as the object, and a copy of it (a queued signal's) is
// a message of its own on the heap.
class EnvelopeArena
{
public:
    EnvelopeArena();
    EnvelopeArena(const EnvelopeArena&) = delete;
    EnvelopeArena& operator=(const EnvelopeArena&) = delete;

    message::ServerMessage& message() { return *m_message; }

private:
    alignas(std::max_align_t) char m_block[4096];
    google::protobuf::Arena m_arena;
    message::ServerMessage* m_message;
};

} // namespace qv::proto
