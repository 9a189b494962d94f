#pragma once

#include "ui/profile/TwoDigitListModel.h"

#include <QtQml/qqml.h>

// ui::TwoDigitListModel, the base of the hour and minute choices, known to the views' tools for
// its rowOf().
struct TwoDigitListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::TwoDigitListModel)
    QML_ANONYMOUS
};
