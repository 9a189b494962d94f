#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/queue/QueueCallEntry.h"

namespace qv::cmd::queue {

// The calls waiting in a queue.
class QueueCallEntryList : public CommandList<QueueCallEntry>
{
public:
    QueueCallEntryList();

    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::queue
