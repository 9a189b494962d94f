#pragma once

#include "cmd/core/ExpandoCommand.h"

namespace qv::proto::legacy {
class Faxdevice;
}

namespace qv::cmd::faxserver {

// The user's fax device, as an attribute bag whose "extension" is the fax number.
class Faxdevice : public ExpandoCommand
{
public:
    Faxdevice();

    // Writes the extension only.
    virtual void fillProtoMsg(qv::proto::legacy::Faxdevice* message) const;
};

} // namespace qv::cmd::faxserver
