#pragma once

#include "ui/profile/MinuteModel.h"

#include <QtQml/qqml.h>

// ui::MinuteModel, the minute choices of the profile controller's time-trigger page, known to the views'
// tools by its properties only.
struct MinuteModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::MinuteModel)
    QML_ANONYMOUS
};
