#pragma once

#include "cmd/core/Command.h"

namespace qv::cmd::location {

// Logs the user out of the current dynamic location.
class LogoutUser : public Command
{
public:
    LogoutUser();

    void fillProto(qv::proto::message::ClientMessage& message) const override;
};

} // namespace qv::cmd::location
