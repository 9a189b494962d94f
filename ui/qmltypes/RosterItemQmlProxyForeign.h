#pragma once

#include "data/roster/RosterItem.h"

#include <QtQml/qqml.h>

// data::RosterItemQmlProxy, a roster entry handed to the views as a value (its item), the value type
// rosterItemQmlProxy of the views (net.quvera.contacts).
struct RosterItemQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterItemQmlProxy)
    QML_VALUE_TYPE(rosterItemQmlProxy)
};
