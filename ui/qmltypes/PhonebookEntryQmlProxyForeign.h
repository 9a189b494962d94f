#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QtQml/qqml.h>

// data::PhonebookEntryQmlProxy, a phonebook entry handed to the views as a value (its item), as the
// value type phonebookEntryQmlProxy in net.quvera.contacts.
struct PhonebookEntryQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhonebookEntryQmlProxy)
    QML_VALUE_TYPE(phonebookEntryQmlProxy)
};
