#include "data/phonebook/QuveraPrivatePhonebook.h"

#include "data/roster/SignedInUser.h"

namespace data {

QuveraPrivatePhonebook::QuveraPrivatePhonebook(SignedInUser* account)
    : QuveraPhonebook(account, true)
{ }

QuveraPrivatePhonebook::~QuveraPrivatePhonebook() = default;

bool QuveraPrivatePhonebook::editable() const
{
    return true;
}

} // namespace data
