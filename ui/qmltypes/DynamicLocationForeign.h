#pragma once

#include "data/device/DynamicLocation.h"
#include "data/device/DynamicLocationQmlProxy.h"

#include <QtQml/qqml.h>

// data::DynamicLocation as DynamicLocation in net.quvera.contacts, a location the user may log into.
struct DynamicLocationForeign
{
    Q_GADGET
    QML_FOREIGN(data::DynamicLocation)
    QML_NAMED_ELEMENT(DynamicLocation)
    QML_UNCREATABLE("Can't create DynamicLocation from QML, use account")
};

// data::DynamicLocationQmlProxy as the value type dynamicLocationProxy in net.quvera.contacts, a
// location handed to the views as a value (its item), as the list of all locations has it.
struct DynamicLocationQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::DynamicLocationQmlProxy)
    QML_VALUE_TYPE(dynamicLocationProxy)
};
