/*
 * Names the download command for its base class and describes its id and text; no protobuf message
 * is filled here.
 */
#include "cmd/voicemailbox/InitTransfer.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::voicemailbox {

InitTransfer::InitTransfer()
    : Command(QStringLiteral("voicemailbox"), QStringLiteral("InitTransfer"))
{ }

void InitTransfer::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("description", m_description);
}

} // namespace qv::cmd::voicemailbox
