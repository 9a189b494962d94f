#pragma once

#include "cmd/CommandList.h"
#include "cmd/event/AttributeFilter.h"

#include <QString>

namespace qv::cmd::event {

// A subscription to server events of a module, type and scope.
class Subscription : public CommandList<AttributeFilter>
{
public:
    Subscription();

    QString module() const { return m_module; }
    void setModule(const QString& module) { m_module = module; }
    QString type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    QString scope() const { return m_scope; }
    void setScope(const QString& scope) { m_scope = scope; }

    void describe(CommandDescription& description) const override;

private:
    QString m_module;
    QString m_type;
    QString m_scope;
};

} // namespace qv::cmd::event
