#pragma once

#include "cmd/core/Command.h"
#include "message.pb.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace qv::cmd {

// The converters from the legacy members of a ServerMessage to command objects, one per member.
// Each command family registers the converters of the members it reads (see registerConversions
// of the family); the CommandFactory holds the table with every family.
class CommandConverters
{
public:
    using ServerMessage = qv::proto::message::ServerMessage;

    // A new command for the message's member, without its iqId; or null when no converter is
    // registered for the member or the message has none.
    CommandPtr convert(const ServerMessage& message) const;

    // Whether a converter is registered for the case.
    bool converts(ServerMessage::MsgCase msgCase) const;

    // Registers the converter of one member: T is built with its default constructor and filled
    // by fill from the member that accessor returns. A case registered twice is a programming
    // error and ends the program.
    template<typename T, typename Wire>
    void add(ServerMessage::MsgCase msgCase, const Wire& (ServerMessage::*accessor)() const,
        std::type_identity_t<void (*)(T&, const Wire&)> fill)
    {
        static_assert(std::is_base_of_v<Command, T>, "a converter builds a qv::cmd::Command");
        insert(msgCase, [accessor, fill](const ServerMessage& message) -> CommandPtr {
            QSharedPointer<T> command = QSharedPointer<T>::create();
            fill(*command, (message.*accessor)());
            return command;
        });
    }

private:
    using Converter = std::function<CommandPtr(const ServerMessage&)>;

    void insert(ServerMessage::MsgCase msgCase, Converter converter);

    std::vector<Converter> m_converters; // indexed by the case number
};

} // namespace qv::cmd
