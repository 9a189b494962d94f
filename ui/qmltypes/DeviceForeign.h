#pragma once

#include "data/device/Device.h"

#include <QtQml/qqml.h>

// data::Device, one of the user's phones, as Device to the views, made by the client only
// (net.quvera.shell, beside the account's device list).
struct DeviceForeign
{
    Q_GADGET
    QML_FOREIGN(data::Device)
    QML_NAMED_ELEMENT(Device)
    QML_UNCREATABLE("Can't create Device from QML")
};
