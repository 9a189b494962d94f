#pragma once

#include "data/call/Phonecall.h"

#include <QtQml/qqml.h>

// data::call::Phonecall as Phonecall in net.quvera.calls, made by the client only.
struct PhonecallForeign
{
    Q_GADGET
    QML_FOREIGN(data::call::Phonecall)
    QML_NAMED_ELEMENT(Phonecall)
    QML_UNCREATABLE("Can't create Phonecall instance")
};
