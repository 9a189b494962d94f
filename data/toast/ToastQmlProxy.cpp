#include "data/toast/ToastQmlProxy.h"

#include "data/toast/Toast.h"

namespace data::ui {

ToastQmlProxy::ToastQmlProxy(const QSharedPointer<Toast>& toast)
    : m_toast(toast)
{ }

} // namespace data::ui
