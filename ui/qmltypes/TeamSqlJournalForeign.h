#pragma once

#include "data/sqlmodel/TeamSqlJournal.h"

#include <QtQml/qqml.h>

// data::ui::TeamSqlJournal, the call history of a team, known to the views by its properties only
// (net.quvera.history).
struct TeamSqlJournalForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::TeamSqlJournal)
    QML_ANONYMOUS
};
