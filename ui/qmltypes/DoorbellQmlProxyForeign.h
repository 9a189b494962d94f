#pragma once

#include "data/roster/Doorbell.h"

#include <QtQml/qqml.h>

// data::DoorbellQmlProxy, a door intercom handed to the views as a value (its item), known to the
// views by its properties only (net.quvera.calls).
struct DoorbellQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::DoorbellQmlProxy)
    QML_ANONYMOUS
};
