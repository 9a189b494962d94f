#pragma once

#include "data/roster/Contact.h"

#include <QtQml/qqml.h>

// data::Contact, a person with names and numbers, known to the views by its properties only (net.quvera.contacts).
struct ContactForeign
{
    Q_GADGET
    QML_FOREIGN(data::Contact)
    QML_ANONYMOUS
};
