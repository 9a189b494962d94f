/*
 * Copies a skill into a legacy protobuf skill and describes it. fillSkillList in the router
 * conversions reads the same five fields back.
 */
#include "cmd/router/Skill.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::router {

Skill::Skill()
    : Command(QStringLiteral("router"), QStringLiteral("Skill"))
{ }

// The message must not be null. Each of the five fields is overwritten, including with empty
// texts, zero or false.
void Skill::fillProtoMsg(qv::proto::legacy::Skill* message) const
{
    message->set_displayname(m_displayName.toStdString());
    message->set_level(m_level.toStdString());
    message->set_id(m_id);
    message->set_type(m_type.toStdString());
    message->set_visible(m_visible);
}

void Skill::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("displayName", m_displayName);
    description.add("type", m_type);
    description.add("level", m_level);
    description.add("visible", m_visible);
}

} // namespace qv::cmd::router
