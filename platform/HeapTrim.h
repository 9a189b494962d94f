#pragma once

namespace platform {

// Hands the pages that the heap holds free back to the system. The C library keeps the freed
// memory inside its heap for later allocations; after a burst of work (the start-up's reading and
// the first synchronisation) that is megabytes the process no longer needs. Does nothing where the
// C library offers no such call.
void releaseFreeHeap();

} // namespace platform
