#pragma once

#include "ui/assign/AssignUser.h"

#include <QtQml/qqml.h>

// ui::AssignUserQmlProxy, a row of the user pick list, as the value type assignUserQmlProxy in
// net.quvera.contacts.
struct AssignUserQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AssignUserQmlProxy)
    QML_VALUE_TYPE(assignUserQmlProxy)
};
