#pragma once

#include "ui/queue/TeamDetailsProxyModel.h"

#include <QtQml/qqml.h>

// ui::TeamDetailsProxyModel as TeamDetailsProxyModel in net.quvera.contacts, made by the views.
struct TeamDetailsProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::TeamDetailsProxyModel)
    QML_NAMED_ELEMENT(TeamDetailsProxyModel)
};
