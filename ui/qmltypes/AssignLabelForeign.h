#pragma once

#include "ui/assign/AssignLabel.h"

#include <QtQml/qqml.h>

// ui::AssignLabel as AssignLabel in net.quvera.contacts, made by its list only.
struct AssignLabelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AssignLabel)
    QML_NAMED_ELEMENT(AssignLabel)
    QML_UNCREATABLE("Please use AssignLabelListModel to work with AssignLabels")
};
