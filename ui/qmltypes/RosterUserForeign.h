#pragma once

#include "data/roster/RosterUser.h"

#include <QtQml/qqml.h>

// data::RosterUser, a user of the PBX, known to the views by its properties only (net.quvera.shell, beside the account).
struct RosterUserForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterUser)
    QML_ANONYMOUS
};
