#pragma once

class QObject;

namespace util {

// The calling thread's parent object for data-model objects whose lifetime their shared pointers
// manage; created on the first call in each thread and destroyed when the thread ends. Having a
// parent keeps the QML engine from taking ownership of such objects.
QObject* qvSharedPointerParent();

} // namespace util
