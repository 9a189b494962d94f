#pragma once

#include "data/pickup/PickupList.h"

#include <QtQml/qqml.h>

// data::pickup::PickupList, the colleagues' ringing calls that the user may take over, known to the
// views by its properties only (net.quvera.shell, beside the account).
struct PickupListForeign
{
    Q_GADGET
    QML_FOREIGN(data::pickup::PickupList)
    QML_ANONYMOUS
};
