#pragma once

#include "cmd/Command.h"
#include "message.pb.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace qv::cmd {

// Turns the legacy members of a received ServerMessage into command objects. Each command family
// registers one converter per member it reads (see registerConversions of the family); every
// other member, and a message without a member, gives a null CommandPtr.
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
