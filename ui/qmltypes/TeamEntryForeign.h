#pragma once

#include "data/queue/TeamEntry.h"

#include <QtQml/qqml.h>

// data::TeamEntry, a team of the roster, as TeamEntry to the views, made by the client only
// (net.quvera.contacts).
struct TeamEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::TeamEntry)
    QML_NAMED_ELEMENT(TeamEntry)
    QML_UNCREATABLE("Can't create TeamEntry from QML")
};
