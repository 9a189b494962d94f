#pragma once

#include "data/extensionswitch/ExtensionSwitchLogEntry.h"

#include <QtQml/qqml.h>

// data::ExtensionSwitchLogEntry, a switch of an extension switch as its log lists it, known to the views by
// its properties only.
struct ExtensionSwitchLogEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::ExtensionSwitchLogEntry)
    QML_ANONYMOUS
};
