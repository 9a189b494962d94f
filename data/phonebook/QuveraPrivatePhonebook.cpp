#include "data/phonebook/QuveraPrivatePhonebook.h"

#include "data/Account.h"

namespace data {

QuveraPrivatePhonebook::QuveraPrivatePhonebook(Account* account)
    : QuveraPhonebook(account, true)
{ }

QuveraPrivatePhonebook::~QuveraPrivatePhonebook() = default;

bool QuveraPrivatePhonebook::editable() const
{
    return true;
}

} // namespace data
