#pragma once

#include <QString>

namespace platform {

// A block of memory that the processes of one program share under a key, with a lock that holds
// across the processes.
class SharedMemory
{
public:
    virtual ~SharedMemory() = default;

    // Makes a new block of the given size; false when one exists under the key or none can be made.
    virtual bool create(qsizetype size) = 0;
    // Attaches to the block that another process made.
    virtual bool attach() = 0;
    // The last process to detach from a block releases it: it cannot be attached any more.
    virtual bool detach() = 0;
    virtual bool lock() = 0;
    virtual bool unlock() = 0;
    virtual void* data() = 0;
    virtual const void* constData() const = 0;
    // Why the last call failed.
    virtual QString errorString() const = 0;
};

} // namespace platform
