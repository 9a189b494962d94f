#pragma once

#include "data/phonebook/AbstractPhonebook.h"

#include <QtQml/qqml.h>

// data::AbstractPhonebook as AbstractPhonebook in net.quvera.contacts, one of the account's phonebooks.
struct AbstractPhonebookForeign
{
    Q_GADGET
    QML_FOREIGN(data::AbstractPhonebook)
    QML_NAMED_ELEMENT(AbstractPhonebook)
    QML_UNCREATABLE("Can't create AbstractPhonebook from QML")
};
