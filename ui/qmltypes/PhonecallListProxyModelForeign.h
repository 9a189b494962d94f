#pragma once

#include "ui/call/PhonecallListProxyModel.h"

#include <QtQml/qqml.h>

// ui::PhonecallListProxyModel as PhonecallListProxyModel in net.quvera.calls, made by the
// client only.
struct PhonecallListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::PhonecallListProxyModel)
    QML_NAMED_ELEMENT(PhonecallListProxyModel)
    QML_UNCREATABLE("Can't create PhonecallListProxyModel instance")
};
