#pragma once

#include "data/action/Action.h"

#include <QtQml/qqml.h>

// data::Action as UserAction in net.quvera.settings (QtQuick.Controls has an Action of its own), the user's
// action that the actions' controller edits and makes.
struct ActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::Action)
    QML_NAMED_ELEMENT(UserAction)
    QML_UNCREATABLE("It's not possible to create UserAction instance from QML")
};
