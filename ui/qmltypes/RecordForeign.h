#pragma once

#include "data/recording/Record.h"

#include <QtQml/qqml.h>

// data::recording::Record as Record in net.quvera.history: a recording of a call, made by the client only.
struct RecordForeign
{
    Q_GADGET
    QML_FOREIGN(data::recording::Record)
    QML_NAMED_ELEMENT(Record)
    QML_UNCREATABLE("Can't create Record instance")
};
