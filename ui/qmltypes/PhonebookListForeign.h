#pragma once

#include "data/phonebook/PhonebookList.h"

#include <QtQml/qqml.h>

// data::PhonebookList, the account's phonebooks, known to the views by its properties only (net.quvera.shell,
// beside the account).
struct PhonebookListForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhonebookList)
    QML_ANONYMOUS
};
