#pragma once

#include "data/roster/Contact.h"

#include <QtQml/qqml.h>

// data::ContactQmlProxy, a contact handed to the views as a value (its item; an outbound rule's contact
// among others), the value type contactQmlProxy of the views (net.quvera.calls).
struct ContactQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::ContactQmlProxy)
    QML_VALUE_TYPE(contactQmlProxy)
};
