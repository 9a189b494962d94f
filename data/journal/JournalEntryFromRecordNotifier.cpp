#include "data/journal/JournalEntryFromRecordNotifier.h"

namespace data {

JournalEntryFromRecordNotifier* JournalEntryFromRecordNotifier::instance()
{
    static JournalEntryFromRecordNotifier notifier;
    return &notifier;
}

} // namespace data
