#pragma once

#include "data/call/LimitedRowsProxyModel.h"

#include <QtQml/qqml.h>

// data::LimitedRowsProxyModel, the most recently picked outbound rules, known to the views by its
// properties only (net.quvera.shell, beside the account).
struct LimitedRowsProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::LimitedRowsProxyModel)
    QML_ANONYMOUS
};
