#pragma once

class QObject;

namespace util {

// The calling thread's parent object for data-model objects whose lifetime their shared pointers
// manage; created on the first call in each thread and destroyed when the thread ends. Having a
// parent keeps the QML engine from taking ownership of such objects.
QObject* qvSharedPointerParent();

// The parent that a new data-model object takes: one of a fixed set of holders that are children of
// the calling thread's qvSharedPointerParent(), handed out in turn. An object leaving its parent is
// looked up in the parent's child list, so spreading tens of thousands of objects over the holders
// keeps each list, and so each removal, short. The holders go with the thread's parent and never
// delete an object earlier.
QObject* qvSharedPointerHolder();

// The deleter of the shared pointers of such objects that views show through a proxy gadget. The QML
// engine destroys its copies of a proxy while its garbage collector sweeps the JavaScript heap; when
// such a copy holds the last reference, deleting the object there would have the views' bindings on
// it (their properties holding the object turn null) run and allocate from the heap being swept,
// which corrupts it. In the thread of the application object, the object therefore goes with the
// next turn of the event loop, or with its pending events when the application ends; in other
// threads, where no view runs, at once.
void qvDeleteShared(QObject* object);

} // namespace util
