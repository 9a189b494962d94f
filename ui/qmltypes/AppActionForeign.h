#pragma once

#include "data/action/AppAction.h"

#include <QtQml/qqml.h>

// data::AppAction, an action that starts a program, known to the views by its properties only.
struct AppActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::AppAction)
    QML_ANONYMOUS
};
