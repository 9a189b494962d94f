#pragma once

#include "data/queue/TeamWaitingCalls.h"

#include <QtQml/qqml.h>

// data::queue::TeamWaitingCalls as TeamWaitingCalls in net.quvera.contacts: the calls that wait in a team,
// made by the client only.
struct TeamWaitingCallsForeign
{
    Q_GADGET
    QML_FOREIGN(data::queue::TeamWaitingCalls)
    QML_NAMED_ELEMENT(TeamWaitingCalls)
    QML_UNCREATABLE("It's not possible to create instance of TeamWaitingCalls")
};
