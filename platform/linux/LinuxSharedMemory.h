#pragma once

#include "platform/SharedMemory.h"

#include <QSharedMemory>

namespace platform {

// Shared memory through Qt's System V segments.
class LinuxSharedMemory : public SharedMemory
{
public:
    explicit LinuxSharedMemory(const QString& key);

    bool create(qsizetype size) override;
    bool attach() override;
    bool detach() override;
    bool lock() override;
    bool unlock() override;
    void* data() override;
    const void* constData() const override;
    QString errorString() const override;

private:
    QSharedMemory m_memory;
};

} // namespace platform
