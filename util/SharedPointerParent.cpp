#include "util/SharedPointerParent.h"

#include <QObject>

#include <array>
#include <memory>

namespace util {

namespace {

constexpr std::size_t kHolders = 256;

} // namespace

QObject* qvSharedPointerParent()
{
    thread_local std::unique_ptr<QObject> parent(new QObject());
    return parent.get();
}

QObject* qvSharedPointerHolder()
{
    // The holders are children of the thread's parent, which deletes them when the thread ends.
    thread_local std::array<QObject*, kHolders> holders {};
    thread_local std::size_t next = 0;
    QObject*& holder = holders[next];
    next = (next + 1) % kHolders;
    if (!holder)
        holder = new QObject(qvSharedPointerParent());
    return holder;
}

} // namespace util
