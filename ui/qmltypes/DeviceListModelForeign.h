#pragma once

#include "data/device/DeviceListModel.h"

#include <QtQml/qqml.h>

// data::DeviceListModel, the rows of the account's devices, known to the views by its properties only.
struct DeviceListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::DeviceListModel)
    QML_ANONYMOUS
};
