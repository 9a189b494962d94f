#pragma once

#include "data/action/AppAction.h"

#include <QtQml/qqml.h>

// data::AppAction as AppAction in net.quvera.settings, an action that starts a program; the actions'
// controller makes it.
struct AppActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::AppAction)
    QML_NAMED_ELEMENT(AppAction)
    QML_UNCREATABLE("It's not possible to create AppAction instance from QML")
};
