#include "data/AvatarCache.h"

namespace data {

void AvatarCache::clear() { }

} // namespace data
