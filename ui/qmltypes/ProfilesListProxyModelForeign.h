#pragma once

#include "data/profile/ProfilesListProxyModel.h"

#include <QtQml/qqml.h>

// data::profile::ProfilesListProxyModel, the account's presence profiles in the order the views list them,
// known to the views by its properties only.
struct ProfilesListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::ProfilesListProxyModel)
    QML_ANONYMOUS
};
