#pragma once

#include "ui/redirection/RedirectionHistoryModel.h"

#include <QtQml/qqml.h>

// ui::RedirectionHistoryModel, the redirection targets used before, known to the views by its properties
// only.
struct RedirectionHistoryModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::RedirectionHistoryModel)
    QML_ANONYMOUS
};
