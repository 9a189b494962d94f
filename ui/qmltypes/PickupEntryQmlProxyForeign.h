#pragma once

#include "data/pickup/PickupEntry.h"

#include <QtQml/qqml.h>

// data::pickup::PickupEntryQmlProxy, a call to pick up handed to the views as a value (its item), as the
// value type pickupEntryQmlProxy in net.quvera.calls.
struct PickupEntryQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::pickup::PickupEntryQmlProxy)
    QML_VALUE_TYPE(pickupEntryQmlProxy)
};
