#pragma once

#include "cmd/base/Roletype.h"
#include "cmd/core/CommandList.h"

namespace qv::proto::legacy {
class RoletypeList;
}

namespace qv::cmd::base {

// The permissions of one role.
class RoletypeList : public CommandList<Roletype>
{
public:
    RoletypeList();

    // Appends every role type, in order, after what the message holds.
    virtual void fillProtoList(qv::proto::legacy::RoletypeList* message) const;
    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::base
