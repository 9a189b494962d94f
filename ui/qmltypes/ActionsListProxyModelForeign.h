#pragma once

#include "ui/action/ActionsListProxyModel.h"

#include <QtQml/qqml.h>

// ui::ActionsListProxyModel, the user's actions as a list or a menu shows them, known to the views by
// its properties only.
struct ActionsListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ActionsListProxyModel)
    QML_ANONYMOUS
};
