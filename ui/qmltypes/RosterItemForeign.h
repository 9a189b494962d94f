#pragma once

#include "data/roster/RosterItem.h"

#include <QtQml/qqml.h>

// data::RosterItem as RosterItem in net.quvera.contacts, a contact with its presence, of one of its kinds.
struct RosterItemForeign
{
    Q_GADGET
    QML_FOREIGN(data::RosterItem)
    QML_NAMED_ELEMENT(RosterItem)
    QML_UNCREATABLE("RosterItem is an abstract class and not creatable")
};
