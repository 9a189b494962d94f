#pragma once

#include "data/extensionswitch/ExtensionSwitchLogModel.h"

#include <QtQml/qqml.h>

// data::ui::ExtensionSwitchLogModel, the log of the selected extension switch, known to the views
// by its properties only (net.quvera.contacts).
struct ExtensionSwitchLogModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::ExtensionSwitchLogModel)
    QML_ANONYMOUS
};
