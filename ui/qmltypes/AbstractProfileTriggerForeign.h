#pragma once

#include "data/profile/AbstractProfileTrigger.h"

#include <QtQml/qqml.h>

// data::profile::AbstractProfileTrigger as AbstractProfileTrigger in net.quvera.shell, the profile trigger
// that the profile controller edits and makes.
struct AbstractProfileTriggerForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::AbstractProfileTrigger)
    QML_NAMED_ELEMENT(AbstractProfileTrigger)
    QML_UNCREATABLE("A profile trigger can't be created from QML, use ProfileController instead")
};
