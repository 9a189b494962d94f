#pragma once

#include "data/auth/AccessTokenInstancesProxyModel.h"

#include <QtQml/qqml.h>

// data::AccessTokenInstancesProxyModel, the instances the sign-in may choose from, known to the views
// by its properties only.
struct AccessTokenInstancesProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::AccessTokenInstancesProxyModel)
    QML_ANONYMOUS
};
