/*
 * Builds the arena over the object's own block, then the message inside it; this relies on
 * m_block, m_arena and m_message being declared in that order.
 */
#include "proto/EnvelopeArena.h"

namespace qv::proto {

namespace {

google::protobuf::ArenaOptions blockOptions(char* block, std::size_t size)
{
    google::protobuf::ArenaOptions options;
    options.initial_block = block;
    options.initial_block_size = size;
    return options;
}

} // namespace

EnvelopeArena::EnvelopeArena()
    : m_arena(blockOptions(m_block, sizeof m_block))
    , m_message(google::protobuf::Arena::CreateMessage<message::ServerMessage>(&m_arena))
{ }

} // namespace qv::proto
