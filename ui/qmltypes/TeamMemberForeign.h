#pragma once

#include "data/queue/TeamMember.h"

#include <QtQml/qqml.h>

// data::queue::TeamMember as TeamMember in net.quvera.contacts: a member of a team with their state in it,
// made by the client only.
struct TeamMemberForeign
{
    Q_GADGET
    QML_FOREIGN(data::queue::TeamMember)
    QML_NAMED_ELEMENT(TeamMember)
    QML_UNCREATABLE("It's not possible to create instance of TeamMember")
};
