#pragma once

#include "data/device/DeviceQmlProxy.h"

#include <QtQml/qqml.h>

// data::DeviceQmlProxy, a device handed to the views as a value (its item), the value type deviceQmlProxy
// of the views (net.quvera.shell, beside the account).
struct DeviceQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::DeviceQmlProxy)
    QML_VALUE_TYPE(deviceQmlProxy)
};
