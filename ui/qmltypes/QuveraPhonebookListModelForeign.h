#pragma once

#include "data/phonebook/QuveraPhonebookListModel.h"

#include <QtQml/qqml.h>

// data::QuveraPhonebookListModel as QuveraPhonebookListModel in net.quvera.contacts, the paged entries of
// a PBX book.
struct QuveraPhonebookListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::QuveraPhonebookListModel)
    QML_NAMED_ELEMENT(QuveraPhonebookListModel)
    QML_UNCREATABLE("Cannot create QuveraPhonebookListModel from QML")
};
