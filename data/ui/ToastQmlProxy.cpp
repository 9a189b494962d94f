/*
 * Builds the QML wrapper of a toast from its shared pointer.
 */
#include "data/ui/ToastQmlProxy.h"

#include "data/ui/Toast.h"

namespace data::ui {

ToastQmlProxy::ToastQmlProxy(const QSharedPointer<Toast>& toast)
    : m_toast(toast)
{ }

} // namespace data::ui
