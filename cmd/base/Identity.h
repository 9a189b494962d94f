#pragma once

#include "cmd/core/ExpandoCommand.h"

namespace qv::proto::legacy {
class Identity;
}

namespace qv::cmd::base {

// Who the user is, as an attribute bag: "db_003use_id", "db_009ext_extension", "db_028pho_id",
// "db_011acc_callwaiting", "db_011acc_debug", "db_003use_authrole" and "db_003use_auth_method".
class Identity : public ExpandoCommand
{
public:
    Identity();

    // Writes the user id, extension, call waiting, debug text and authentication role.
    virtual void fillProtoMsg(qv::proto::legacy::Identity* message) const;
};

} // namespace qv::cmd::base
