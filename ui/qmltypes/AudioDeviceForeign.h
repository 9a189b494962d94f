#pragma once

#include "util/audio/AudioDevice.h"

#include <QtQml/qqml.h>

// data::AudioDevice, a sound device of the audio controller's lists, known to the views' tools by
// its
// properties only.
struct AudioDeviceForeign
{
    Q_GADGET
    QML_FOREIGN(data::AudioDevice)
    QML_ANONYMOUS
};
