#include "data/phonebook/QuveraPhonebook.h"

#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"

namespace data {

QuveraPhonebook::QuveraPhonebook(SignedInUser* account, bool isPrivate)
    : AbstractPhonebook(account)
    , m_entries(new QuveraPhonebookListModel(this))
    , m_isPrivate(isPrivate)
{
    connect(m_entries, &AbstractPhonebookListModel::selectedEntryChanged, this,
        &AbstractPhonebook::setSelectedEntry);
}

QuveraPhonebook::~QuveraPhonebook() = default;

AbstractPhonebookListModel* QuveraPhonebook::entries()
{
    return m_entries;
}

void QuveraPhonebook::createPhonebookEntry()
{
    onEntryCreated(QuveraPhonebookEntry::newShared(QString(), m_isPrivate, false, name()));
}

} // namespace data
