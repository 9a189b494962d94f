#include "data/roster/AvatarCache.h"

namespace data {

void AvatarCache::clear() { }

} // namespace data
