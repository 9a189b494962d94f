#pragma once

#include "data/action/UrlAction.h"

#include <QtQml/qqml.h>

// data::UrlAction, an action that opens a web address, known to the views by its properties only.
struct UrlActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::UrlAction)
    QML_ANONYMOUS
};
