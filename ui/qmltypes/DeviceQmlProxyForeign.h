#pragma once

#include "data/device/DeviceQmlProxy.h"

#include <QtQml/qqml.h>

// data::DeviceQmlProxy, a device handed to the views as a value (its item), known to the views by its
// properties only (net.quvera.shell, beside the account).
struct DeviceQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::DeviceQmlProxy)
    QML_ANONYMOUS
};
