#pragma once

#include "data/roster/ExtensionSwitch.h"

#include <QtQml/qqml.h>

// data::ExtensionSwitch, a switch between the extensions of a line, known to the views by its properties
// only.
struct ExtensionSwitchForeign
{
    Q_GADGET
    QML_FOREIGN(data::ExtensionSwitch)
    QML_ANONYMOUS
};
