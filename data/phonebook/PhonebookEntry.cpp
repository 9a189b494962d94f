#include "data/phonebook/PhonebookEntry.h"

#include "data/roster/NameUtils.h"

namespace data {

PhonebookEntry::PhonebookEntry(const QString& id, bool readOnly, const QString& sourceName)
    : RosterItem(id)
    , m_readOnly(readOnly)
    , m_sourceName(sourceName)
{ }

PhonebookEntry::~PhonebookEntry() = default;

QSharedPointer<PhonebookEntry> PhonebookEntry::newShared(
    const QString& id, bool readOnly, const QString& sourceName)
{
    return QSharedPointer<PhonebookEntry>(new PhonebookEntry(id, readOnly, sourceName));
}

void PhonebookEntry::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setId(NameUtils::idFromName(name()));
}

} // namespace data
