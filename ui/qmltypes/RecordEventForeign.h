#pragma once

#include "data/recording/RecordEvent.h"

#include <QtQml/qqml.h>

// data::recording::RecordEvent as RecordEvent in net.quvera.history, made by the client only.
struct RecordEventForeign
{
    Q_GADGET
    QML_FOREIGN(data::recording::RecordEvent)
    QML_NAMED_ELEMENT(RecordEvent)
    QML_UNCREATABLE("Can't create RecordEvent instance")
};
