#pragma once

#include "data/device/LocationList.h"

#include <QtQml/qqml.h>

// data::LocationList, the account's locations and the recent and all locations' models, known to the views by
// its properties only.
struct LocationListForeign
{
    Q_GADGET
    QML_FOREIGN(data::LocationList)
    QML_ANONYMOUS
};
