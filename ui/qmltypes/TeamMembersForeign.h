#pragma once

#include "data/queue/TeamMembers.h"

#include <QtQml/qqml.h>

// data::queue::TeamMembers as TeamMembers in net.quvera.contacts, made by the client only.
struct TeamMembersForeign
{
    Q_GADGET
    QML_FOREIGN(data::queue::TeamMembers)
    QML_NAMED_ELEMENT(TeamMembers)
    QML_UNCREATABLE("It's not possible to create instance of TeamMembers")
};
