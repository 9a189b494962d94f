#pragma once

#include "data/roster/RosterUser.h"

#include <QtQml/qqml.h>

// data::RosterUser as RosterUser in net.quvera.contacts, a user of the PBX, made by the account only.
struct RosterUserForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterUser)
    QML_NAMED_ELEMENT(RosterUser)
    QML_UNCREATABLE("Can't create RosterUser from QML, use account")
};
