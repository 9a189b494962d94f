#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::event {

// Narrows a subscription to events whose attribute equals a value.
class AttributeFilter : public Command
{
public:
    AttributeFilter();

    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString equals() const { return m_equals; }
    void setEquals(QString equals) { m_equals = std::move(equals); }

    void describe(CommandDescription& description) const override;

private:
    QString m_name;
    QString m_equals;
};

} // namespace qv::cmd::event
