#pragma once

#include "data/roster/Contact.h"

#include <QtQml/qqml.h>

// data::Contact, a person with names and numbers, as Contact to the views, made by the client only
// (net.quvera.shell, beside the account).
struct ContactForeign
{
    Q_GADGET
    QML_FOREIGN(data::Contact)
    QML_NAMED_ELEMENT(Contact)
    QML_UNCREATABLE("Can't create Contact from QML")
};
