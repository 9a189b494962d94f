#pragma once

#include "data/profile/ProfileActionList.h"

#include <QtQml/qqml.h>

// data::profile::ProfileActionList, a profile's actions on entering or leaving it, as
// ProfileActionList to the views, made by the profile only.
struct ProfileActionListForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::ProfileActionList)
    QML_NAMED_ELEMENT(ProfileActionList)
    QML_UNCREATABLE("It's not possible to create ProfileActionList from QML")
};
