#pragma once

#include "data/roster/Contact.h"

#include <QtQml/qqml.h>

// data::Contact as Contact in net.quvera.contacts, a person with names and numbers, made by the
// account only.
struct ContactForeign
{
    Q_GADGET
    QML_FOREIGN(data::Contact)
    QML_NAMED_ELEMENT(Contact)
    QML_UNCREATABLE("Can't create Contact from QML, use account")
};
