#pragma once

#include "data/blfset/BlfSet.h"

#include <QtQml/qqml.h>

// data::BlfSet, the key set of a phone, as BlfSet to the views, made by the client only (net.quvera.calls).
struct BlfSetForeign
{
    Q_GADGET
    QML_FOREIGN(data::BlfSet)
    QML_NAMED_ELEMENT(BlfSet)
    QML_UNCREATABLE("Can't create BlfSet from QML")
};
