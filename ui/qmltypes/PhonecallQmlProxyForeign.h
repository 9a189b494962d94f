#pragma once

#include "data/call/Phonecall.h"

#include <QtQml/qqml.h>

// data::call::PhonecallQmlProxy, a call handed to the views as a value (its item), the value type
// phonecallQmlProxy of the views (net.quvera.shell, beside the account).
struct PhonecallQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::call::PhonecallQmlProxy)
    QML_VALUE_TYPE(phonecallQmlProxy)
};
