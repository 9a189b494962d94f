#pragma once

#include "data/device/Device.h"

#include <QtQml/qqml.h>

// data::Device, one of the user's phones, known to the views by its properties only
// (net.quvera.shell, beside the account's device list).
struct DeviceForeign
{
    Q_GADGET
    QML_FOREIGN(data::Device)
    QML_ANONYMOUS
};
