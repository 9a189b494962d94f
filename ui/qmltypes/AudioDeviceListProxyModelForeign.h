#pragma once

#include "ui/audio/AudioDeviceListProxyModel.h"

#include <QtQml/qqml.h>

// ui::AudioDeviceListProxyModel, the audio controller's sorted view of a sound-device list, known to the
// views' tools by its properties only.
struct AudioDeviceListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AudioDeviceListProxyModel)
    QML_ANONYMOUS
};
