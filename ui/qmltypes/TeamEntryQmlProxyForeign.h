#pragma once

#include "data/queue/TeamEntry.h"

#include <QtQml/qqml.h>

// data::TeamEntryQmlProxy, a team handed to the views as a value (its item), the value type
// teamEntryQmlProxy of the views (net.quvera.contacts).
struct TeamEntryQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::TeamEntryQmlProxy)
    QML_VALUE_TYPE(teamEntryQmlProxy)
};
