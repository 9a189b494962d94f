#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QtQml/qqml.h>

// data::PhonebookEntry, an entry of a phonebook, known to the views by its properties only
// (net.quvera.contacts).
struct PhonebookEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhonebookEntry)
    QML_ANONYMOUS
};
