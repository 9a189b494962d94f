#pragma once

#include "data/device/LocationListProxyModel.h"

#include <QtQml/qqml.h>

// data::LocationListProxyModel, the locations as the location pickers list them, known to the views by its
// properties only.
struct LocationListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::LocationListProxyModel)
    QML_ANONYMOUS
};
