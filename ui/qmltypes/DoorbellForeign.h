#pragma once

#include "data/roster/Doorbell.h"

#include <QtQml/qqml.h>

// data::Doorbell, a door intercom of the roster, known to the views by its properties only
// (net.quvera.calls).
struct DoorbellForeign
{
    Q_GADGET
    QML_FOREIGN(data::Doorbell)
    QML_ANONYMOUS
};
