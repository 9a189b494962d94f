#pragma once

#include "data/sqlmodel/TeamSqlJournal.h"

#include <QtQml/qqml.h>

// data::ui::TeamSqlJournal, the call history of a team, as TeamSqlJournal to the views, made by the client
// only (net.quvera.history).
struct TeamSqlJournalForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::TeamSqlJournal)
    QML_NAMED_ELEMENT(TeamSqlJournal)
    QML_UNCREATABLE("Can't create TeamSqlJournal from QML")
};
