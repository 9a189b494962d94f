#pragma once

#include "data/roster/Doorbell.h"

#include <QtQml/qqml.h>

// data::DoorbellQmlProxy, a door intercom handed to the views as a value (its item), the value type
// doorbellQmlProxy of the views (net.quvera.calls).
struct DoorbellQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::DoorbellQmlProxy)
    QML_VALUE_TYPE(doorbellQmlProxy)
};
