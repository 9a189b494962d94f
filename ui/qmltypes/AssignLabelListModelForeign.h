#pragma once

#include "ui/assign/AssignLabelListModel.h"

#include <QtQml/qqml.h>

// ui::AssignLabelListModel as AssignLabelListModel in net.quvera.history, made by the views.
struct AssignLabelListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AssignLabelListModel)
    QML_NAMED_ELEMENT(AssignLabelListModel)
};
