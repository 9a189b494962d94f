#pragma once

#include "data/phonebook/AbstractPhonebookListModel.h"

#include <QtQml/qqml.h>

// data::AbstractPhonebookListModel as AbstractPhonebookListModel in net.quvera.contacts, a phonebook's
// entries with their fetch state.
struct AbstractPhonebookListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::AbstractPhonebookListModel)
    QML_NAMED_ELEMENT(AbstractPhonebookListModel)
    QML_UNCREATABLE("It's not possible to create AbstractPhonebookListModel instance from QML")
};
