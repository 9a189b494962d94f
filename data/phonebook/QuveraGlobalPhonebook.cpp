#include "data/phonebook/QuveraGlobalPhonebook.h"

#include "data/Account.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"

namespace data {

QuveraGlobalPhonebook::QuveraGlobalPhonebook(Account* account)
    : AbstractPhonebook(account)
    , m_entries(new QuveraPhonebookListModel(this))
{
    connect(m_entries, &AbstractPhonebookListModel::selectedEntryChanged, this, &AbstractPhonebook::setSelectedEntry);
}

QuveraGlobalPhonebook::~QuveraGlobalPhonebook() = default;

QString QuveraGlobalPhonebook::title() const
{
    return tr("Company");
}

AbstractPhonebookListModel* QuveraGlobalPhonebook::entries()
{
    return m_entries;
}

void QuveraGlobalPhonebook::createPhonebookEntry()
{
    onEntryCreated(QuveraPhonebookEntry::newShared(QString(), false, false, name()));
}

bool QuveraGlobalPhonebook::editable() const
{
    return account() && account()->isPhonebookManager();
}

} // namespace data
