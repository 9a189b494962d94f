#pragma once

#include "data/roster/ExtensionSwitch.h"

#include <QtQml/qqml.h>

// data::ExtensionSwitch as ExtensionSwitch in net.quvera.contacts, a switch of the PBX in the roster,
// made by the roster only.
struct ExtensionSwitchForeign
{
    Q_GADGET
    QML_FOREIGN(data::ExtensionSwitch)
    QML_NAMED_ELEMENT(ExtensionSwitch)
    QML_UNCREATABLE("A extension switch can't be created from QML, use RosterController instead")
};
