#pragma once

#include "data/profile/SetGsmModeAction.h"

#include <QtQml/qqml.h>

// data::profile::SetGsmModeAction as ProfileSetGsmModeAction in net.quvera.shell, the profile action that
// switches the GSM mode; the profile controller makes it.
struct ProfileSetGsmModeActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::SetGsmModeAction)
    QML_NAMED_ELEMENT(ProfileSetGsmModeAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
