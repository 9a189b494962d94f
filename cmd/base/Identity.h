#pragma once

#include "cmd/ExpandoCommand.h"

namespace qv::cmd::base {

// The user's identity: an attribute bag ("db_003use_id", "db_009ext_extension", ...).
// Minimal until the command layer lands.
class Identity : public ExpandoCommand
{
};

} // namespace qv::cmd::base
