/*
 * Carries one skill as a value object, filled from the wire by fillSkillList and written back
 * through fillProtoMsg, which SkillList calls for each of its elements.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::proto::legacy {
class Skill;
}

namespace qv::cmd::router {

// A skill of the user with its level.
class Skill : public Command
{
public:
    Skill();

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(QString displayName) { m_displayName = std::move(displayName); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }
    // The level is text, so comparing two levels directly orders them by character: "10" sorts
    // before "9".
    QString level() const { return m_level; }
    void setLevel(QString level) { m_level = std::move(level); }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    virtual void fillProtoMsg(qv::proto::legacy::Skill* message) const;
    void describe(CommandDescription& description) const override;

private:
    int m_id = 0;
    QString m_displayName;
    QString m_type;
    QString m_level;
    // A skill stays invisible until setVisible(true) is called.
    bool m_visible = false;
};

} // namespace qv::cmd::router
