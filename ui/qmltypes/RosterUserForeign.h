#pragma once

#include "data/roster/RosterUser.h"

#include <QtQml/qqml.h>

// data::RosterUser, a user of the PBX, as RosterUser to the views, made by the client only
// (net.quvera.shell, beside the account).
struct RosterUserForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterUser)
    QML_NAMED_ELEMENT(RosterUser)
    QML_UNCREATABLE("Can't create RosterUser from QML")
};
