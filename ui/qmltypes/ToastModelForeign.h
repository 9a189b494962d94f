#pragma once

#include "ui/toast/ToastModel.h"

#include <QtQml/qqml.h>

// ui::ToastModel, every toast of the toasts' controller, which the views receive from it and know
// by their properties only.
struct ToastModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ToastModel)
    QML_ANONYMOUS
};
