#pragma once

#include "data/device/DynamicLocation.h"

#include <QtQml/qqml.h>

// data::DynamicLocation as DynamicLocation in net.quvera.contacts, a location the user may log into.
struct DynamicLocationForeign
{
    Q_GADGET
    QML_FOREIGN(data::DynamicLocation)
    QML_NAMED_ELEMENT(DynamicLocation)
    QML_UNCREATABLE("Can't create DynamicLocation from QML, use account")
};
