#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/journal/JournalEntry.h"
#include "cmd/monitor/Record.h"

#include <QString>

namespace qv::cmd::monitor {

// The recordings of one call.
class RecordEntry : public CommandList<Record>
{
public:
    RecordEntry();

    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    journal::JournalEntry journalEntry() const { return m_journalEntry; }
    void setJournalEntry(const journal::JournalEntry& journalEntry) { m_journalEntry = journalEntry; }

    void describe(CommandDescription& description) const override;

private:
    QString m_id;
    journal::JournalEntry m_journalEntry;
};

} // namespace qv::cmd::monitor
