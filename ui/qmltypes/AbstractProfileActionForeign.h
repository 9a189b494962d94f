#pragma once

#include "data/profile/AbstractProfileAction.h"

#include <QtQml/qqml.h>

// data::profile::AbstractProfileAction as AbstractProfileAction in net.quvera.shell, the profile action that
// the profile controller edits and makes.
struct AbstractProfileActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::AbstractProfileAction)
    QML_NAMED_ELEMENT(AbstractProfileAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
