#pragma once

#include "data/profile/ProfileTimeTrigger.h"

#include <QtQml/qqml.h>

// data::profile::ProfileTimeTrigger as ProfileTimeTrigger in net.quvera.shell, the time trigger that the
// profile editor edits; the profile controller makes it.
struct ProfileTimeTriggerForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::ProfileTimeTrigger)
    QML_NAMED_ELEMENT(ProfileTimeTrigger)
    QML_UNCREATABLE("A profile time trigger can't be created from QML, use ProfileController instead")
};
