#include "platform/HeapTrim.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void releaseFreeHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace platform
