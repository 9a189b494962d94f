#pragma once

#include "cmd/core/Command.h"

namespace util::cmd {

// Something that takes legacy commands: a listener for one command class, or a whole dispatcher.
class ICommandListener
{
public:
    virtual ~ICommandListener() = default;

    virtual bool canHandle(const CommandPtr& cmd) const = 0;
    virtual void handle(const CommandPtr& cmd) = 0;
};

} // namespace util::cmd
