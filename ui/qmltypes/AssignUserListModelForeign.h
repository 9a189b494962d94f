#pragma once

#include "ui/assign/AssignUserListModel.h"

#include <QtQml/qqml.h>

// ui::AssignUserListModel as AssignUserListModel in net.quvera.chat, made by the group editor
// (its reset takes the group's participant list, a type of this module); its filter proxy comes
// along for the views' bindings.
struct AssignUserListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AssignUserListModel)
    QML_NAMED_ELEMENT(AssignUserListModel)
};

struct AssignUserListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AssignUserListProxyModel)
    QML_NAMED_ELEMENT(AssignUserListProxyModel)
    QML_UNCREATABLE("Please use AssignUserListModel.filteredUsers")
};
