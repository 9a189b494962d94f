#pragma once

#include "data/toast/ToastQmlProxy.h"

#include <QtQml/qqml.h>

// data::ui::ToastQmlProxy, a toast handed to the views as a value (its item), the value type
// toastQmlProxy of the views (net.quvera.shell).
struct ToastQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::ToastQmlProxy)
    QML_VALUE_TYPE(toastQmlProxy)
};
