#pragma once

#include "data/blfset/BlfSet.h"

#include <QtQml/qqml.h>

// data::BlfSet, the key set of a phone, known to the views by its properties only
// (net.quvera.calls).
struct BlfSetForeign
{
    Q_GADGET
    QML_FOREIGN(data::BlfSet)
    QML_ANONYMOUS
};
