#pragma once

#include "data/profile/AbstractProfileAction.h"

#include <QtQml/qqml.h>

// data::profile::AbstractProfileAction, the profile action that the profile controller edits, known to the
// views' tools by its properties only.
struct AbstractProfileActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::AbstractProfileAction)
    QML_ANONYMOUS
};
