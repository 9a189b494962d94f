#pragma once

#include "data/pickup/PickupEntry.h"

#include <QtQml/qqml.h>

// data::pickup::PickupEntry as PickupEntry in net.quvera.calls: a colleague's ringing call that the user
// may pick up, made by the client only.
struct PickupEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::pickup::PickupEntry)
    QML_NAMED_ELEMENT(PickupEntry)
    QML_UNCREATABLE("It's not possible to create instance of PickupEntry")
};
