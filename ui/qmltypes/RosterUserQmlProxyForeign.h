#pragma once

#include "data/roster/RosterUser.h"

#include <QtQml/qqml.h>

// data::RosterUserQmlProxy, a user handed to the views as a value (its item; the target of a call to pick
// up, a member of a team), the value type rosterUserQmlProxy of the views (net.quvera.contacts).
struct RosterUserQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterUserQmlProxy)
    QML_VALUE_TYPE(rosterUserQmlProxy)
};
