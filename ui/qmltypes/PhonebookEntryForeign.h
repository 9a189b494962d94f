#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QtQml/qqml.h>

// data::PhonebookEntry as PhonebookEntry in net.quvera.contacts, an entry of a phonebook, made by its
// phonebook only.
struct PhonebookEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhonebookEntry)
    QML_NAMED_ELEMENT(PhonebookEntry)
    QML_UNCREATABLE("Use a phonebook to obtain an instance of PhonebookEntry")
};
