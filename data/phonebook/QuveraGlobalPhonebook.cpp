#include "data/phonebook/QuveraGlobalPhonebook.h"

#include "data/roster/SignedInUser.h"

namespace data {

QuveraGlobalPhonebook::QuveraGlobalPhonebook(SignedInUser* account)
    : QuveraPhonebook(account, false)
{ }

QuveraGlobalPhonebook::~QuveraGlobalPhonebook() = default;

bool QuveraGlobalPhonebook::editable() const
{
    return account() && account()->isPhonebookManager();
}

} // namespace data
