#include "data/phonebook/QuveraPrivatePhonebook.h"

#include "data/Account.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"

namespace data {

QuveraPrivatePhonebook::QuveraPrivatePhonebook(Account* account)
    : AbstractPhonebook(account)
    , m_entries(new QuveraPhonebookListModel(this))
{
    connect(m_entries, &AbstractPhonebookListModel::selectedEntryChanged, this, &AbstractPhonebook::setSelectedEntry);
}

QuveraPrivatePhonebook::~QuveraPrivatePhonebook() = default;

QString QuveraPrivatePhonebook::title() const
{
    return tr("Private");
}

AbstractPhonebookListModel* QuveraPrivatePhonebook::entries()
{
    return m_entries;
}

void QuveraPrivatePhonebook::createPhonebookEntry()
{
    onEntryCreated(QuveraPhonebookEntry::newShared(QString(), true, false, name()));
}

bool QuveraPrivatePhonebook::editable() const
{
    return true;
}

} // namespace data
