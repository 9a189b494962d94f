#include "cmd/phonebook/PhonebookList.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::phonebook {

PhonebookList::PhonebookList()
    : CommandList(QStringLiteral("phonebook"), QStringLiteral("PhonebookList"))
{ }

void PhonebookList::describe(CommandDescription& description) const
{
    description.add("total", m_total);
    description.add("offset", m_offset);
    description.add("limit", m_limit);
    description.add("scroll", m_scroll);
    description.addList("items", items);
}

} // namespace qv::cmd::phonebook
