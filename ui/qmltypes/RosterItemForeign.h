#pragma once

#include "data/roster/RosterItem.h"

#include <QtQml/qqml.h>

// data::RosterItem, a contact with its presence, as RosterItem to the views, made by the client only
// (net.quvera.shell, beside the account).
struct RosterItemForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterItem)
    QML_NAMED_ELEMENT(RosterItem)
    QML_UNCREATABLE("Can't create RosterItem from QML")
};
