#pragma once

#include "data/blfset/BlfSetModel.h"

#include <QtQml/qqml.h>

// data::BlfSetModel, the keys of a key set as the editor lists them, known to the views as a model only
// (net.quvera.calls).
struct BlfSetModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::BlfSetModel)
    QML_ANONYMOUS
};
