#pragma once

#include "data/recording/Recordings.h"

#include <QtQml/qqml.h>

// data::recording::Recordings as Recordings in net.quvera.history: the recordings of a call, made by the
// client only.
struct RecordingsForeign
{
    Q_GADGET
    QML_FOREIGN(data::recording::Recordings)
    QML_NAMED_ELEMENT(Recordings)
    QML_UNCREATABLE("Can't create Recordings instance")
};
