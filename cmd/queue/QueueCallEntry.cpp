#include "cmd/queue/QueueCallEntry.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::queue {

QueueCallEntry::QueueCallEntry()
    : Command(QStringLiteral("queue"), QStringLiteral("QueueCallEntry"))
{ }

void QueueCallEntry::describe(CommandDescription& description) const
{
    description.add("position", m_position);
    description.add("channel", m_channel);
    description.add("phonecall", m_phonecall);
    description.add("uniqueId", m_uniqueId);
    description.add("waitingTime", m_waitingTime);
    description.addPart("phonebookEntry", m_phonebookEntry);
    description.addPart("labelList", m_labelList);
}

} // namespace qv::cmd::queue
