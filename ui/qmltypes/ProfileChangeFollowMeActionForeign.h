#pragma once

#include "data/profile/ChangeFollowMeAction.h"

#include <QtQml/qqml.h>

// data::profile::ChangeFollowMeAction as ProfileChangeFollowMeAction in net.quvera.shell, the profile
// action that changes which phones ring for which calls; the profile controller makes it.
struct ProfileChangeFollowMeActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::ChangeFollowMeAction)
    QML_NAMED_ELEMENT(ProfileChangeFollowMeAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
