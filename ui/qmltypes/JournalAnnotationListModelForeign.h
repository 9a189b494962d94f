#pragma once

#include "data/journal/JournalAnnotationListModel.h"

#include <QtQml/qqml.h>

// data::JournalAnnotationListModel as JournalAnnotationListModel in net.quvera.history: the annotations of
// a history entry, made by the client only.
struct JournalAnnotationListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::JournalAnnotationListModel)
    QML_NAMED_ELEMENT(JournalAnnotationListModel)
    QML_UNCREATABLE("It's not possible to create JournalAnnotationListModel instance from QML")
};
