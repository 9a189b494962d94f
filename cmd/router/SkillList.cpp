/*
 * Writes the skills into a legacy protobuf list by delegating to each skill, and describes them
 * through the inherited items.
 */
#include "cmd/router/SkillList.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::router {

SkillList::SkillList()
    : CommandList(QStringLiteral("router"), QStringLiteral("SkillList"))
{ }

void SkillList::fillProtoList(qv::proto::legacy::SkillList* message) const
{
    const QList<Skill> skills = items;
    // Each add call appends an element owned by the message; an empty list leaves the message
    // unchanged.
    for (const Skill& skill : skills)
        skill.fillProtoMsg(message->add_skills());
}

void SkillList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::router
