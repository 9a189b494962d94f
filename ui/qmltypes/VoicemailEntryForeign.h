#pragma once

#include "data/journal/VoicemailEntry.h"

#include <QtQml/qqml.h>

// data::VoicemailEntry as VoicemailEntry in net.quvera.history, made by the client only.
struct VoicemailEntryForeign
{
    Q_GADGET
    QML_FOREIGN(data::VoicemailEntry)
    QML_NAMED_ELEMENT(VoicemailEntry)
    QML_UNCREATABLE("It's not possible to create VoicemailEntry instance from QML")
};
