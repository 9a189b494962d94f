#pragma once

namespace data {

// The process-wide cache of avatar images.
// Minimal until the contacts subsystem lands: nothing is cached yet.
class AvatarCache
{
public:
    static void clear();
};

} // namespace data
