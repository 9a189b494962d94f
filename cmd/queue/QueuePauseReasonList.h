#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/queue/QueuePauseReason.h"

namespace qv::cmd::queue {

// The pause reasons of a queue.
class QueuePauseReasonList : public CommandList<QueuePauseReason>
{
public:
    QueuePauseReasonList();

    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::queue
