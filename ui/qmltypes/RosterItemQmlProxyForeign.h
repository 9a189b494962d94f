#pragma once

#include "data/roster/RosterItem.h"

#include <QtQml/qqml.h>

// data::RosterItemQmlProxy as the value type rosterItemProxy in net.quvera.contacts, a roster entry
// handed to the views as a value (its item).
struct RosterItemQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterItemQmlProxy)
    QML_VALUE_TYPE(rosterItemProxy)
};
