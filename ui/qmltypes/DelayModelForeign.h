#pragma once

#include "ui/followme/DelayModel.h"

#include <QtQml/qqml.h>

// ui::DelayModel, the delays a device's follow-me settings offer, known to the views by its properties only.
struct DelayModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::DelayModel)
    QML_ANONYMOUS
};
