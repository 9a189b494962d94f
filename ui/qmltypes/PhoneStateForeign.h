#pragma once

#include "data/roster/PhoneState.h"

#include <QtQml/qqml.h>

// data::PhoneState as PhoneState in net.quvera.shell, the phone state of a user or doorbell (calls,
// redirection); made by the roster only.
struct PhoneStateForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhoneState)
    QML_NAMED_ELEMENT(PhoneState)
    QML_UNCREATABLE("PhoneState is made by the roster")
};
