#pragma once

#include "data/queue/TeamEntry.h"

#include <QtQml/qqml.h>

// data::TeamEntryQmlProxy, a team handed to the views as a value (its item), known to the views by
// its properties only (net.quvera.contacts).
struct TeamEntryQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::TeamEntryQmlProxy)
    QML_ANONYMOUS
};
