#pragma once

#include "data/recording/AudioEntry.h"

#include <QtQml/qqml.h>

// data::AudioEntry as AudioEntry in net.quvera.history, made by the client only.
struct AudioEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::AudioEntry)
    QML_NAMED_ELEMENT(AudioEntry)
    QML_UNCREATABLE("It's not possible to create AudioEntry instance from QML")
};
