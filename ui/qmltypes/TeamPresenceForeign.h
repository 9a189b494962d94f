#pragma once

#include "data/queue/TeamPresence.h"

#include <QtQml/qqml.h>

// data::TeamPresence as TeamPresence in net.quvera.contacts, made by the client only.
struct TeamPresenceForeign
{
    Q_GADGET
    QML_FOREIGN(data::TeamPresence)
    QML_NAMED_ELEMENT(TeamPresence)
    QML_UNCREATABLE("It's not possible to create instance of TeamPresence")
};
