#pragma once

#include "data/call/PhonecallList.h"

#include <QtQml/qqml.h>

// data::call::PhonecallList, the account's calls, as PhonecallList to the views, made by the client only
// (net.quvera.shell, beside the account).
struct PhonecallListForeign
{
    Q_GADGET
    QML_FOREIGN(data::call::PhonecallList)
    QML_NAMED_ELEMENT(PhonecallList)
    QML_UNCREATABLE("Can't create PhonecallList from QML")
};
