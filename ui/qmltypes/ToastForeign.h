#pragma once

#include "data/toast/Toast.h"
#include "data/toast/ToastQmlProxy.h"

#include <QtQml/qqml.h>

// data::ui::Toast as Toast in net.quvera.shell: the toast controller makes them.
struct ToastForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::Toast)
    QML_NAMED_ELEMENT(Toast)
    QML_UNCREATABLE("A toast can't be created from QML, use ToastController instead")
};

// data::ui::ToastQmlProxy as the value type toastProxy in net.quvera.shell, a toast handed to the
// views as a value (its item), as the toast models' rows have it.
struct ToastQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::ToastQmlProxy)
    QML_VALUE_TYPE(toastProxy)
};
