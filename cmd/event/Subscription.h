/*
 * Joins three plain texts with the filters, which are inherited as the public list items; a new
 * subscription has an empty list.
 */
#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/event/AttributeFilter.h"

#include <QString>

namespace qv::cmd::event {

// A subscription to server events of a module, type and scope.
class Subscription : public CommandList<AttributeFilter>
{
public:
    Subscription();

    // The module whose events are subscribed to, not that of the command itself, which the
    // constructor sets to "event".
    QString module() const { return m_module; }
    void setModule(QString module) { m_module = std::move(module); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }
    QString scope() const { return m_scope; }
    void setScope(QString scope) { m_scope = std::move(scope); }

    void describe(CommandDescription& description) const override;

private:
    QString m_module;
    QString m_type;
    QString m_scope;
};

} // namespace qv::cmd::event
