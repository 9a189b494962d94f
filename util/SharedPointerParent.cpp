#include "util/SharedPointerParent.h"

#include <QObject>

#include <memory>

namespace util {

QObject* qvSharedPointerParent()
{
    thread_local std::unique_ptr<QObject> parent(new QObject());
    return parent.get();
}

} // namespace util
