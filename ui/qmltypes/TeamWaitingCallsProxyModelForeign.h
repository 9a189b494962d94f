#pragma once

#include "data/queue/TeamWaitingCallsProxyModel.h"

#include <QtQml/qqml.h>

// data::queue::TeamWaitingCallsProxyModel, a team's waiting calls, the longest wait first, known to the
// views as a model only (net.quvera.contacts).
struct TeamWaitingCallsProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::queue::TeamWaitingCallsProxyModel)
    QML_ANONYMOUS
};
