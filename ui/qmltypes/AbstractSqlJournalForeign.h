#pragma once

#include "data/sqlmodel/AbstractSqlJournal.h"

#include <QtQml/qqml.h>

// data::ui::AbstractSqlJournal, the base of the call histories' lists, known to the views by its
// properties only (net.quvera.shell, beside the account).
struct AbstractSqlJournalForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::AbstractSqlJournal)
    QML_ANONYMOUS
};
