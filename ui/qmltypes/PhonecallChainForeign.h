#pragma once

#include "data/journal/PhonecallChain.h"

#include <QtQml/qqml.h>

// data::PhonecallChain as PhonecallChain in net.quvera.calls: the hops of a call through the PBX, made by
// the client only.
struct PhonecallChainForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhonecallChain)
    QML_NAMED_ELEMENT(PhonecallChain)
    QML_UNCREATABLE("Can't create PhonecallChain from QML")
};
