#pragma once

#include "ui/profile/HourModel.h"

#include <QtQml/qqml.h>

// ui::HourModel, the hour choices of the profile controller's time-trigger page, known to the views' tools by
// its properties only.
struct HourModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::HourModel)
    QML_ANONYMOUS
};
