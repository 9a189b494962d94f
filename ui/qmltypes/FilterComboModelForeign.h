#pragma once

#include "ui/search/FilterComboModel.h"

#include <QtQml/qqml.h>

// ui::FilterComboModel, the search's filter choices, known to the views by its properties only
// (net.quvera.contacts).
struct FilterComboModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::FilterComboModel)
    QML_ANONYMOUS
};
