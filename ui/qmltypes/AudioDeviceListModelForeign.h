#pragma once

#include "ui/audio/AudioDeviceListModel.h"

#include <QtQml/qqml.h>

// ui::AudioDeviceListModel, a preference list of sound devices of the audio controller, known to
// the views'
// tools by its properties only.
struct AudioDeviceListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AudioDeviceListModel)
    QML_ANONYMOUS
};
