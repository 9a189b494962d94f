#pragma once

#include "data/roster/Contact.h"

#include <QtQml/qqml.h>

// data::ContactQmlProxy, a contact handed to the views as a value (its item; an outbound rule's
// contact among others), known to the views by its properties only (net.quvera.calls).
struct ContactQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::ContactQmlProxy)
    QML_ANONYMOUS
};
