#pragma once

#include "ui/action/ActionList.h"

#include <QtQml/qqml.h>

// ui::ActionList, the list of the user's actions, known to the views by its properties only.
struct ActionListForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ActionList)
    QML_ANONYMOUS
};
