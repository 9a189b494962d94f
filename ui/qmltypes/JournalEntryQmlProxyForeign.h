#pragma once

#include "data/journal/JournalEntry.h"

#include <QtQml/qqml.h>

// data::JournalEntryQmlProxy, a history entry handed to the views as a value (its item), the value type
// journalEntryQmlProxy of the views (net.quvera.history).
struct JournalEntryQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::JournalEntryQmlProxy)
    QML_VALUE_TYPE(journalEntryQmlProxy)
};
