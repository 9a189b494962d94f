#pragma once

#include "data/roster/PhoneState.h"

#include <QtQml/qqml.h>

// data::PhoneStateQmlProxy, a user's phone state handed to the views as a value (its item), known to the
// views by its properties only.
struct PhoneStateQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhoneStateQmlProxy)
    QML_ANONYMOUS
};
