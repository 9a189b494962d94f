/*
 * Passes the module and tag on to Command and describes the whole attribute bag under the one name
 * "attributes".
 */
#include "cmd/core/ExpandoCommand.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd {

ExpandoCommand::ExpandoCommand(QString cmdModule, QString cmdTagName)
    : Command(std::move(cmdModule), std::move(cmdTagName))
{ }

void ExpandoCommand::describe(CommandDescription& description) const
{
    description.addAttributes("attributes", m_attributes);
}

} // namespace qv::cmd
