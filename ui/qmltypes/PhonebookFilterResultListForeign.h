#pragma once

#include "ui/phonebook/PhonebookFilterResultList.h"

#include <QtQml/qqml.h>

// PhonebookFilterResultList as PhonebookFilterResultList in net.quvera.contacts, made by the client
// only.
struct PhonebookFilterResultListForeign
{
    Q_GADGET
    QML_FOREIGN(PhonebookFilterResultList)
    QML_NAMED_ELEMENT(PhonebookFilterResultList)
    QML_UNCREATABLE("It's not possible to create PhonebookFilterResultList instance from QML")
};
