#include "data/phonebook/ApplePhonebook.h"

#include "data/phonebook/ApplePhonebookListModel.h"

namespace data {

ApplePhonebook::ApplePhonebook(SignedInUser* account, bool keepEntries)
    : AbstractPhonebook(account)
    , m_entries(new ApplePhonebookListModel(this, keepEntries))
{
    connect(m_entries, &AbstractPhonebookListModel::selectedEntryChanged, this,
        &AbstractPhonebook::setSelectedEntry);
}

ApplePhonebook::~ApplePhonebook() = default;

AbstractPhonebookListModel* ApplePhonebook::entries()
{
    return m_entries;
}

} // namespace data
