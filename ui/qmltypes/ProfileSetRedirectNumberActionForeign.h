#pragma once

#include "data/profile/SetRedirectNumberAction.h"

#include <QtQml/qqml.h>

// data::profile::SetRedirectNumberAction as ProfileSetRedirectNumberAction in net.quvera.shell, the profile
// action that redirects the user's calls; the profile controller makes it.
struct ProfileSetRedirectNumberActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::SetRedirectNumberAction)
    QML_NAMED_ELEMENT(ProfileSetRedirectNumberAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
