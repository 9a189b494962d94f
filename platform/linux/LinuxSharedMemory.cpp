#include "platform/linux/LinuxSharedMemory.h"

namespace platform {

LinuxSharedMemory::LinuxSharedMemory(const QString& key)
    : m_memory(key)
{ }

bool LinuxSharedMemory::create(qsizetype size)
{
    return m_memory.create(size, QSharedMemory::ReadWrite);
}

bool LinuxSharedMemory::attach()
{
    return m_memory.attach(QSharedMemory::ReadWrite);
}

bool LinuxSharedMemory::detach()
{
    return m_memory.detach();
}

bool LinuxSharedMemory::lock()
{
    return m_memory.lock();
}

bool LinuxSharedMemory::unlock()
{
    return m_memory.unlock();
}

void* LinuxSharedMemory::data()
{
    return m_memory.data();
}

const void* LinuxSharedMemory::constData() const
{
    return m_memory.constData();
}

QString LinuxSharedMemory::errorString() const
{
    return m_memory.errorString();
}

} // namespace platform
