#pragma once

#include "ui/assign/AssignUser.h"

#include <QtQml/qqml.h>

// ui::AssignUser as AssignUser in net.quvera.contacts, made by its list only.
struct AssignUserForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AssignUser)
    QML_NAMED_ELEMENT(AssignUser)
    QML_UNCREATABLE("Please use AssignUserListModel to work with AssignUsers")
};
