#pragma once

#include "data/device/DeviceList.h"

#include <QtQml/qqml.h>

// data::DeviceList, the account's devices, where a number is dialled from, known to the views by its
// properties only (net.quvera.shell, beside the account).
struct DeviceListForeign
{
    Q_GADGET
    QML_FOREIGN(data::DeviceList)
    QML_ANONYMOUS
};
