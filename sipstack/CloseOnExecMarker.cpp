#include "sipstack/CloseOnExecMarker.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Standard input, output and error are the program's and stay inheritable.
constexpr int firstMarked = 3;

// The numbers of the process's open descriptors but the listing's own, through /proc.
template<typename Visit>
void forEachDescriptor(Visit visit)
{
    DIR* directory = ::opendir("/proc/self/fd");
    if (!directory)
        return;
    const int own = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const int descriptor = std::atoi(entry->d_name);
        if (descriptor != own)
            visit(descriptor);
    }
    ::closedir(directory);
}

bool sameFile(int descriptor, dev_t device, ino_t inode)
{
    struct stat status = {};
    return ::fstat(descriptor, &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

} // namespace

bool CloseOnExecMarker::isCloseOnExec(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC);
}

void CloseOnExecMarker::begin()
{
    m_known.clear();
    forEachDescriptor([this](int descriptor) {
        struct stat status = {};
        if (descriptor < firstMarked || isCloseOnExec(descriptor) || ::fstat(descriptor, &status) != 0)
            return;
        m_known.push_back({ descriptor, status.st_dev, status.st_ino });
    });
    std::sort(m_known.begin(), m_known.end(),
        [](const Known& a, const Known& b) { return a.descriptor < b.descriptor; });
    m_active = true;
}

void CloseOnExecMarker::end()
{
    m_known.clear();
    m_active = false;
}

void CloseOnExecMarker::dropReused()
{
    m_known.erase(
        std::remove_if(m_known.begin(), m_known.end(),
            [](const Known& known) { return !sameFile(known.descriptor, known.device, known.inode); }),
        m_known.end());
}

bool CloseOnExecMarker::markRanges() const
{
    unsigned int first = firstMarked;
    for (const Known& known : m_known) {
        const auto left = unsigned(known.descriptor);
        if (left > first && ::close_range(first, left - 1, CLOSE_RANGE_CLOEXEC) != 0)
            return false;
        first = left + 1;
    }
    return ::close_range(first, UINT_MAX, CLOSE_RANGE_CLOEXEC) == 0;
}

void CloseOnExecMarker::markEach() const
{
    forEachDescriptor([this](int descriptor) {
        if (descriptor < firstMarked)
            return;
        const int flags = ::fcntl(descriptor, F_GETFD);
        if (flags < 0 || (flags & FD_CLOEXEC))
            return;
        const bool known = std::any_of(m_known.cbegin(), m_known.cend(),
            [descriptor](const Known& entry) { return entry.descriptor == descriptor; });
        if (!known)
            ::fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
    });
}

void CloseOnExecMarker::markNew()
{
    if (!m_active)
        return;
    dropReused();
    if (!markRanges())
        markEach();
}

} // namespace qv
