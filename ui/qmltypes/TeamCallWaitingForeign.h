#pragma once

#include "data/queue/TeamCallWaiting.h"

#include <QtQml/qqml.h>

// data::queue::TeamCallWaiting as TeamCallWaiting in net.quvera.contacts: a call that waits in a team, made
// by the client only.
struct TeamCallWaitingForeign
{
    Q_GADGET
    QML_FOREIGN(data::queue::TeamCallWaiting)
    QML_NAMED_ELEMENT(TeamCallWaiting)
    QML_UNCREATABLE("It's not possible to create instance of TeamCallWaiting")
};
