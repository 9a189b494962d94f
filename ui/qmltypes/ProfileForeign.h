#pragma once

#include "data/profile/Profile.h"

#include <QtQml/qqml.h>

// data::profile::Profile as Profile in net.quvera.shell, the presence profile that the profile controller
// edits and makes.
struct ProfileForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::Profile)
    QML_NAMED_ELEMENT(Profile)
    QML_UNCREATABLE("A profile can't be created from QML, use ProfileController instead")
};
