#pragma once

#include "ui/toast/ToastProxyModel.h"

#include <QtQml/qqml.h>

// ui::ToastProxyModel, the toasts of one area of the main window, which the views receive from the
// toasts' controller and know by their properties only.
struct ToastProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ToastProxyModel)
    QML_ANONYMOUS
};
