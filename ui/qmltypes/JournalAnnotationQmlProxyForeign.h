#pragma once

#include "data/journal/JournalAnnotation.h"

#include <QtQml/qqml.h>

// data::JournalAnnotationQmlProxy, an annotation handed to the views as a value (its item), as the value
// type journalAnnotationQmlProxy in net.quvera.history.
struct JournalAnnotationQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::JournalAnnotationQmlProxy)
    QML_VALUE_TYPE(journalAnnotationQmlProxy)
};
