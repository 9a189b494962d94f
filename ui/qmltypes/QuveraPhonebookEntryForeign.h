#pragma once

#include "data/phonebook/QuveraPhonebookEntry.h"

#include <QtQml/qqml.h>

// data::QuveraPhonebookEntry as QuveraPhonebookEntry in net.quvera.contacts, an entry of the PBX's books with
// its labels, made by its phonebook only.
struct QuveraPhonebookEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::QuveraPhonebookEntry)
    QML_NAMED_ELEMENT(QuveraPhonebookEntry)
    QML_UNCREATABLE("Use a phonebook to obtain an instance of PhonebookEntry")
};
