/*
 * Keeps the selected entry of a phonebook and brings new entries into it. A copy of an existing
 * entry is filled first and then passed to onEntryCreated, which announces it and makes it the
 * selected one.
 */
#include "data/phonebook/AbstractPhonebook.h"

#include "data/phonebook/AbstractPhonebookListModel.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/roster/SignedInUser.h"

namespace data {

AbstractPhonebook::AbstractPhonebook(SignedInUser* account)
    : QObject(account)
    , m_account(account)
{ }

AbstractPhonebook::~AbstractPhonebook() = default;

void AbstractPhonebook::createPhonebookEntryFromExisting(const PhonebookEntryPtr& existing)
{
    if (!existing)
        return;
    QSharedPointer<QuveraPhonebookEntry> entry
        = QuveraPhonebookEntry::newShared(QString(), false, !editable(), name());
    entry->setFullName(existing->fullName());
    entry->setFirstName(existing->firstName());
    entry->setLastName(existing->lastName());
    entry->setEmail(existing->email());
    entry->setOrganisation(existing->organisation());
    entry->setHomeNumber(existing->homeNumber());
    entry->setMobileNumber(existing->mobileNumber());
    entry->setPhoneNumber(existing->phoneNumber());
    entry->setFaxNumber(existing->faxNumber());
    // The cast gives null for other kinds of entries, whose notes are therefore not copied.
    if (auto pbx = existing.objectCast<QuveraPhonebookEntry>())
        entry->setNotes(pbx->notes());
    onEntryCreated(entry);
}

void AbstractPhonebook::onEntryCreated(const PhonebookEntryPtr& entry)
{
    // Listeners to entryCreated run before the selection changes, so with direct connections
    // selectedEntry() still returns the previous entry there.
    emit entryCreated(entry);
    setSelectedEntry(entry);
}

void AbstractPhonebook::setSelectedEntry(const PhonebookEntryPtr& entry)
{
    m_selectedEntry = entry;
    emit selectedEntryChanged();
}

} // namespace data
