#pragma once

#include "cmd/core/Command.h"
#include "cmd/core/CommandConverters.h"
#include "message.pb.h"

namespace qv::cmd {

// Turns the legacy members of a received ServerMessage into command objects, with the converters
// of every command family registered. Every other member, and a message without a member, gives
// a null CommandPtr.
class CommandFactory
{
public:
    using ServerMessage = qv::proto::message::ServerMessage;

    // The one factory of the program, with every family registered.
    static const CommandFactory& Instance();

    // A factory with every family registered; the program uses Instance().
    CommandFactory();

    // A new command for the message's member, its iqId the envelope id in decimal; or null.
    CommandPtr Create(const ServerMessage& message) const;

    // Whether a converter is registered for the case.
    bool converts(ServerMessage::MsgCase msgCase) const;

private:
    CommandConverters m_converters;
};

} // namespace qv::cmd
