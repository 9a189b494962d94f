#pragma once

#include "data/profile/Profile.h"

#include <QtQml/qqml.h>

// data::profile::Profile, the presence profile that the profile controller edits, known to the views' tools
// by its properties only.
struct ProfileForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::Profile)
    QML_ANONYMOUS
};
