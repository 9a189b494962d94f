#pragma once

#include "data/journal/JournalEntry.h"
#include "data/journal/TemporaryCallNote.h"

#include <QString>

namespace service {

// Whoever keeps the notes typed during calls until their history entries exist: the journal
// service asks it for the note of each new entry and has it forget a note once sent.
class TemporaryNoteKeeper
{
public:
    virtual ~TemporaryNoteKeeper() = default;

    // The waiting note of the entry's call; an empty note when none waits for it.
    virtual data::TemporaryCallNote getTemporaryNoteForEntry(const data::JournalEntryPtr& entry) const = 0;
    virtual void clearTemporaryNote(const QString& phoneNumber) = 0;
};

} // namespace service
