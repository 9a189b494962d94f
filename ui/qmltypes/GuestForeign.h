#pragma once

#include "data/roster/Guest.h"

#include <QtQml/qqml.h>

// data::Guest, a guest of a conversation, as Guest in net.quvera.shell: the account makes them.
struct GuestForeign
{
    Q_GADGET
    QML_FOREIGN(data::Guest)
    QML_NAMED_ELEMENT(Guest)
    QML_UNCREATABLE("Can't create Guest from QML, use account")
};
