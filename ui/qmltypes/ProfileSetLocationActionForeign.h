#pragma once

#include "data/profile/SetLocationAction.h"

#include <QtQml/qqml.h>

// data::profile::SetLocationAction as ProfileSetLocationAction in net.quvera.shell, the profile action that
// moves the user to a location; the profile controller makes it.
struct ProfileSetLocationActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::SetLocationAction)
    QML_NAMED_ELEMENT(ProfileSetLocationAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
