#include "data/roster/SignedInUser.h"

namespace data {

SignedInUser::SignedInUser(const QString& name)
    : RosterUser(name)
{ }

SignedInUser::~SignedInUser() = default;

} // namespace data
