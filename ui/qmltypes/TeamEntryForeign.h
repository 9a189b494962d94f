#pragma once

#include "data/queue/TeamEntry.h"

#include <QtQml/qqml.h>

// data::TeamEntry, a team of the roster, known to the views by its properties only
// (net.quvera.contacts).
struct TeamEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::TeamEntry)
    QML_ANONYMOUS
};
