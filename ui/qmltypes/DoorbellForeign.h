#pragma once

#include "data/roster/Doorbell.h"

#include <QtQml/qqml.h>

// data::Doorbell, a door intercom of the roster, as Doorbell to the views, made by the client only
// (net.quvera.calls).
struct DoorbellForeign
{
    Q_GADGET
    QML_FOREIGN(data::Doorbell)
    QML_NAMED_ELEMENT(Doorbell)
    QML_UNCREATABLE("Can't create Doorbell from QML")
};
