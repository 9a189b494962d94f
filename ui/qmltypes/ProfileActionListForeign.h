#pragma once

#include "data/profile/ProfileActionList.h"

#include <QtQml/qqml.h>

// data::profile::ProfileActionList, a profile's actions on entering or leaving it, known to the views by its
// properties only.
struct ProfileActionListForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::ProfileActionList)
    QML_ANONYMOUS
};
