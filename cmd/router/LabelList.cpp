/*
 * Names the label list for its base class and describes it through the inherited items.
 */
#include "cmd/router/LabelList.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::router {

LabelList::LabelList()
    : CommandList(QStringLiteral("router"), QStringLiteral("LabelList"))
{ }

void LabelList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::router
