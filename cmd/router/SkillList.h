#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/router/Skill.h"

namespace qv::proto::legacy {
class SkillList;
}

namespace qv::cmd::router {

// The skills of the user.
class SkillList : public CommandList<Skill>
{
public:
    SkillList();

    // Appends every skill, in order, after what the message holds.
    virtual void fillProtoList(qv::proto::legacy::SkillList* message) const;
    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::router
