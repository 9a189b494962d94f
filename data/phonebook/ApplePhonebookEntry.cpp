#include "data/phonebook/ApplePhonebookEntry.h"

namespace data {

ApplePhonebookEntry::ApplePhonebookEntry(const QString& id, bool readOnly, const QString& source)
    : PhonebookEntry(id, readOnly, source)
{ }

ApplePhonebookEntry::~ApplePhonebookEntry() = default;

QSharedPointer<ApplePhonebookEntry> ApplePhonebookEntry::newShared(
    const QString& id, bool readOnly, const QString& source)
{
    return QSharedPointer<ApplePhonebookEntry>(new ApplePhonebookEntry(id, readOnly, source));
}

} // namespace data
