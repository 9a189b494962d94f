#pragma once

#include "data/action/Action.h"

#include <QtQml/qqml.h>

// data::Action, the user's action that the actions' controller edits, known to the views by its properties
// only.
struct ActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::Action)
    QML_ANONYMOUS
};
