#pragma once

#include "data/roster/RosterItem.h"

#include <QtQml/qqml.h>

// data::RosterItem, a contact with its presence, known to the views by its properties only (net.quvera.shell, beside the account).
struct RosterItemForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterItem)
    QML_ANONYMOUS
};
