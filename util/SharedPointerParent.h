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

} // namespace util
