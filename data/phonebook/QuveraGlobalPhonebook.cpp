#include "data/phonebook/QuveraGlobalPhonebook.h"

#include "data/Account.h"

namespace data {

QuveraGlobalPhonebook::QuveraGlobalPhonebook(Account* account)
    : QuveraPhonebook(account, false)
{ }

QuveraGlobalPhonebook::~QuveraGlobalPhonebook() = default;

bool QuveraGlobalPhonebook::editable() const
{
    return account() && account()->isPhonebookManager();
}

} // namespace data
