#pragma once

#include "data/sqlmodel/SqlJournal.h"

#include <QtQml/qqml.h>

// data::ui::SqlJournal, the account's call history, a list the views show and filter, as SqlJournal to the
// views (net.quvera.shell, beside the account).
struct SqlJournalForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::SqlJournal)
    QML_NAMED_ELEMENT(SqlJournal)
    QML_UNCREATABLE("Can't create SqlJournal from QML")
};
