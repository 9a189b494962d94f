#pragma once

#include "cmd/Command.h"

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
    void setDisplayName(const QString& displayName) { m_displayName = displayName; }
    QString type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    QString level() const { return m_level; }
    void setLevel(const QString& level) { m_level = level; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    virtual void fillProtoMsg(qv::proto::legacy::Skill* message) const;
    void describe(CommandDescription& description) const override;

private:
    int m_id = 0;
    QString m_displayName;
    QString m_type;
    QString m_level;
    bool m_visible = false;
};

} // namespace qv::cmd::router
