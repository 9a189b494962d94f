#pragma once

#include "data/roster/RosterList.h"

#include <QtQml/qqml.h>

// data::roster::RosterList, the account's contacts, where a group finds its members, known to the views by
// its properties only (net.quvera.shell, beside the account).
struct RosterListForeign
{
    Q_GADGET
    QML_FOREIGN(data::roster::RosterList)
    QML_ANONYMOUS
};
