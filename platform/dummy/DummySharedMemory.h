#pragma once

#include "platform/SharedMemory.h"

namespace platform {

// For a system without shared memory: nothing can be made or attached.
class DummySharedMemory : public SharedMemory
{
public:
    explicit DummySharedMemory(const QString& /*key*/ = QString()) { }

    bool create(qsizetype) override { return false; }
    bool attach() override { return false; }
    bool detach() override { return false; }
    bool lock() override { return false; }
    bool unlock() override { return false; }
    void* data() override { return nullptr; }
    const void* constData() const override { return nullptr; }
    QString errorString() const override { return QStringLiteral("shared memory is not available"); }
};

} // namespace platform
