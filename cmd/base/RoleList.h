#pragma once

#include "cmd/base/Role.h"
#include "cmd/core/CommandList.h"

namespace qv::proto::legacy {
class RoleList;
}

namespace qv::cmd::base {

// The roles of the user.
class RoleList : public CommandList<Role>
{
public:
    RoleList();

    virtual void fillProtoList(qv::proto::legacy::RoleList* message) const;
    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::base
