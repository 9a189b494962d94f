#pragma once

#include "data/call/PhonecallList.h"

#include <QtQml/qqml.h>

// data::call::PhonecallList, the account's calls, known to the views by its properties only
// (net.quvera.shell, beside the account).
struct PhonecallListForeign
{
    Q_GADGET
    QML_FOREIGN(data::call::PhonecallList)
    QML_ANONYMOUS
};
