#pragma once

#include "data/roster/PhoneState.h"

#include <QtQml/qqml.h>

// data::PhoneState, a user's phone state (calls, redirection), known to the views by its properties only.
struct PhoneStateForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhoneState)
    QML_ANONYMOUS
};
