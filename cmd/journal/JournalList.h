#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/journal/JournalEntry.h"

namespace qv::cmd::journal {

// Call-journal records in order.
class JournalList : public CommandList<JournalEntry>
{
public:
    JournalList();

    void describe(CommandDescription& description) const override;
};

} // namespace qv::cmd::journal
