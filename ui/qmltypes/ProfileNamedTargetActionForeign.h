#pragma once

#include "data/profile/NamedTargetProfileAction.h"

#include <QtQml/qqml.h>

// data::profile::NamedTargetProfileAction as ProfileNamedTargetAction in net.quvera.shell, a profile action
// on a named target (a queue, a group); the profile controller makes it.
struct ProfileNamedTargetActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::NamedTargetProfileAction)
    QML_NAMED_ELEMENT(ProfileNamedTargetAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
