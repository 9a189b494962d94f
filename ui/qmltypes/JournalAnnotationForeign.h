#pragma once

#include "data/journal/JournalAnnotation.h"

#include <QtQml/qqml.h>

// data::JournalAnnotation as JournalAnnotation in net.quvera.history: a note or system line of a history
// entry, made by the client only.
struct JournalAnnotationForeign
{
    Q_GADGET
    QML_FOREIGN(data::JournalAnnotation)
    QML_NAMED_ELEMENT(JournalAnnotation)
    QML_UNCREATABLE("It's not possible to create JournalAnnotation instance from QML")
};
