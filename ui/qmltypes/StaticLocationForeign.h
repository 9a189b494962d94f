#pragma once

#include "data/device/StaticLocation.h"

#include <QtQml/qqml.h>

// data::StaticLocation, a location with its names, known to the views by its properties only
// (net.quvera.contacts).
struct StaticLocationForeign
{
    Q_GADGET
    QML_FOREIGN(data::StaticLocation)
    QML_ANONYMOUS
};
