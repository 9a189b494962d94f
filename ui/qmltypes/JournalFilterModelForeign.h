#pragma once

#include "data/sqlmodel/JournalFilterModel.h"

#include <QtQml/qqml.h>

// data::ui::JournalFilterModel, the call history's teams as the views filter by them, known to the
// views by its properties only (net.quvera.shell, beside the history it belongs to).
struct JournalFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::JournalFilterModel)
    QML_ANONYMOUS
};
