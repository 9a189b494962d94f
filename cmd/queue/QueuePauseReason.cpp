/*
 * Names the pause reason command for its base class and lists its numeric code and its text when
 * it is described.
 */
#include "cmd/queue/QueuePauseReason.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::queue {

QueuePauseReason::QueuePauseReason()
    : Command(QStringLiteral("queue"), QStringLiteral("QueuePauseReason"))
{ }

void QueuePauseReason::describe(CommandDescription& description) const
{
    description.add("code", m_code);
    description.add("reason", m_reason);
}

} // namespace qv::cmd::queue
