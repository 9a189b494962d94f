#pragma once

#include "cmd/core/Command.h"

namespace qv::cmd::location {

// Asks for all locations the user may log into; the answer is a LocationList.
class Find : public Command
{
public:
    Find();

    void fillProto(qv::proto::message::ClientMessage& message) const override;
};

} // namespace qv::cmd::location
