#pragma once

#include "data/journal/JournalEntry.h"

#include <QtQml/qqml.h>

// data::JournalEntry as JournalEntry in net.quvera.history, made by the client only.
struct JournalEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::JournalEntry)
    QML_NAMED_ELEMENT(JournalEntry)
    QML_UNCREATABLE("It's not possible to create JournalEntry instance from QML")
};
