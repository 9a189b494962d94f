#pragma once

#include "ui/roster/RosterProxyModel.h"

#include <QtQml/qqml.h>

// ui::RosterProxyModel, a filtered list of the contacts, known to the views by its properties only
// (net.quvera.contacts).
struct RosterProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::RosterProxyModel)
    QML_ANONYMOUS
};
