#pragma once

#include "data/profile/AbstractProfileTrigger.h"

#include <QtQml/qqml.h>

// data::profile::AbstractProfileTrigger, the profile trigger that the profile controller edits, known to the
// views' tools by its properties only.
struct AbstractProfileTriggerForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::AbstractProfileTrigger)
    QML_ANONYMOUS
};
