#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::proto::legacy {
class Label;
}

namespace qv::cmd::router {

// A named, typed value that the PBX attaches to calls, entries and queue calls.
class Label : public Command
{
public:
    Label();

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(QString displayName) { m_displayName = std::move(displayName); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }
    QString value() const { return m_value; }
    void setValue(QString value) { m_value = std::move(value); }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Writes the label into a label of a phonebook entry.
    void fillProtoLabel(qv::proto::legacy::Label* message) const;
    void describe(CommandDescription& description) const override;

private:
    int m_id = 0;
    QString m_displayName;
    QString m_type;
    QString m_value;
    bool m_visible = false;
};

} // namespace qv::cmd::router
