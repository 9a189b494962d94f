#pragma once

#include "data/roster/RosterItem.h"

#include <QtQml/qqml.h>

// data::RosterItemQmlProxy, a roster entry handed to the views as a value (its item), known to the
// views by its properties only (net.quvera.contacts).
struct RosterItemQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterItemQmlProxy)
    QML_ANONYMOUS
};
