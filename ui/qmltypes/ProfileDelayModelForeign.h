#pragma once

#include "ui/followme/ProfileDelayModel.h"

#include <QtQml/qqml.h>

// ui::ProfileDelayModel, the delays a profile's follow-me action offers, known to the views by its properties
// only.
struct ProfileDelayModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ProfileDelayModel)
    QML_ANONYMOUS
};
