/*
 * Gives the filter its module and tag, and describes the attribute name and the value it has to
 * equal.
 */
#include "cmd/event/AttributeFilter.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::event {

AttributeFilter::AttributeFilter()
    : Command(QStringLiteral("event"), QStringLiteral("AttributeFilter"))
{ }

void AttributeFilter::describe(CommandDescription& description) const
{
    description.add("name", m_name);
    description.add("equals", m_equals);
}

} // namespace qv::cmd::event
