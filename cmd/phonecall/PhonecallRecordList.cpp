#include "cmd/phonecall/PhonecallRecordList.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::phonecall {

PhonecallRecordList::PhonecallRecordList()
    : CommandList(QStringLiteral("phonecall"), QStringLiteral("PhonecallRecordList"))
{ }

void PhonecallRecordList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::phonecall
