#pragma once

#include "data/label/LabelListModel.h"

#include <QtQml/qqml.h>

// data::LabelListModel, the account's labels, known to the views by its properties only (net.quvera.shell,
// beside the account).
struct LabelListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::LabelListModel)
    QML_ANONYMOUS
};
