#pragma once

#include "data/profile/ProfilesListProxyModel.h"

#include <QtQml/qqml.h>

// data::profile::ProfilesListProxyModel, the account's presence profiles as the profile menu lists
// them, known to the views by its properties only (net.quvera.shell, beside the account).
struct ProfilesListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::ProfilesListProxyModel)
    QML_ANONYMOUS
};
