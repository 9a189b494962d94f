#pragma once

#include "cmd/ExpandoCommand.h"

namespace qv::cmd::faxserver {

// The user's fax device: an attribute bag ("extension", ...).
// Minimal until the command layer lands.
class Faxdevice : public ExpandoCommand
{
};

} // namespace qv::cmd::faxserver
