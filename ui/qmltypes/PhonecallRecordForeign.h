#pragma once

#include "data/journal/PhonecallRecord.h"

#include <QtQml/qqml.h>

// data::PhonecallRecord as PhonecallRecord in net.quvera.calls: one hop of a call through the PBX, made by
// the client only.
struct PhonecallRecordForeign
{
    Q_GADGET
    QML_FOREIGN(data::PhonecallRecord)
    QML_NAMED_ELEMENT(PhonecallRecord)
    QML_UNCREATABLE("Can't create PhonecallRecord from QML")
};
