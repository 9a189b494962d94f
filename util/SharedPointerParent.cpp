#include "util/SharedPointerParent.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>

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

void qvDeleteShared(QObject* object)
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QCoreApplication::closingDown() || object->thread() != application->thread()
        || QThread::currentThread() != application->thread()) {
        delete object;
        return;
    }
    // The call carries the object: it goes once the call ran, or with the call when the pending
    // events are dropped (the application ends) while the objects it refers to are still there.
    // Unlike deleteLater() this leaves none of them to the holders, which delete their children in
    // no particular order at the thread's end.
    const std::shared_ptr<QObject> held(
        object, [guard = QPointer<QObject>(object)](QObject*) { delete guard.data(); });
    QMetaObject::invokeMethod(
        qvSharedPointerParent(), [held] { Q_UNUSED(held) }, Qt::QueuedConnection);
}

} // namespace util
