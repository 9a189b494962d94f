#pragma once

#include "ui/audio/RingtoneListModel.h"

#include <QtQml/qqml.h>

// ui::RingtoneListModel, the audio controller's list of ringtones or notification tones, known to
// the views'
// tools by its properties only.
struct RingtoneListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::RingtoneListModel)
    QML_ANONYMOUS
};
