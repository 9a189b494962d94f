#pragma once

#include "data/action/ActionIconList.h"

#include <QtQml/qqml.h>

// data::action::ActionIconList, the icons an action can have, as ActionIconList in net.quvera.settings; the
// actions' controller makes it.
struct ActionIconListForeign
{
    Q_GADGET
    QML_FOREIGN(data::action::ActionIconList)
    QML_NAMED_ELEMENT(ActionIconList)
    QML_UNCREATABLE("Can't create ActionIconList from QML")
};
