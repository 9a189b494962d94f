#pragma once

#include "ui/assign/AssignLabel.h"

#include <QtQml/qqml.h>

// ui::AssignLabelQmlProxy, a row of the label pick list, as the value type assignLabelQmlProxy in
// net.quvera.contacts.
struct AssignLabelQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(ui::AssignLabelQmlProxy)
    QML_VALUE_TYPE(assignLabelQmlProxy)
};
