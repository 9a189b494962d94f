#pragma once

#include "data/action/UrlAction.h"

#include <QtQml/qqml.h>

// data::UrlAction as UrlAction in net.quvera.settings, an action that opens a web address; the actions'
// controller makes it.
struct UrlActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::UrlAction)
    QML_NAMED_ELEMENT(UrlAction)
    QML_UNCREATABLE("It's not possible to create UrlAction instance from QML")
};
