#pragma once

#include "data/profile/ProfileTriggerList.h"

#include <QtQml/qqml.h>

// data::profile::ProfileTriggerList, a profile's triggers, known to the views by its properties only.
struct ProfileTriggerListForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::ProfileTriggerList)
    QML_ANONYMOUS
};
