#pragma once

#include "data/toast/Toast.h"

#include <QtQml/qqml.h>

// data::ui::Toast as Toast in net.quvera.shell: the toast controller makes them.
struct ToastForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::Toast)
    QML_NAMED_ELEMENT(Toast)
    QML_UNCREATABLE("A toast can't be created from QML, use ToastController instead")
};
