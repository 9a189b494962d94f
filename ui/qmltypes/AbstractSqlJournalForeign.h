#pragma once

#include "data/sqlmodel/AbstractSqlJournal.h"

#include <QtQml/qqml.h>

// data::ui::AbstractSqlJournal, the base of the call histories' lists, as AbstractSqlJournal to the views
// (net.quvera.shell, beside the account).
struct AbstractSqlJournalForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::AbstractSqlJournal)
    QML_NAMED_ELEMENT(AbstractSqlJournal)
    QML_UNCREATABLE("Can't create AbstractSqlJournal from QML")
};
