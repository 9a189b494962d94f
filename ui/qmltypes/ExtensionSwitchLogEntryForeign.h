#pragma once

#include "data/extensionswitch/ExtensionSwitchLogEntry.h"

#include <QtQml/qqml.h>

// data::ExtensionSwitchLogEntry as ExtensionSwitchLogEntry in net.quvera.contacts, who switched an
// extension switch and when, made by the switch's log only.
struct ExtensionSwitchLogEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::ExtensionSwitchLogEntry)
    QML_NAMED_ELEMENT(ExtensionSwitchLogEntry)
    QML_UNCREATABLE("It's not possible to create ExtensionSwitchLogEntry instance from QML")
};
