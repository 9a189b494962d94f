#pragma once

#include "service/provider/JournalSqlQueryModel.h"

#include <QtQml/qqml.h>

// service::provider::JournalSqlQueryModel, the search's calls of the history, known to the views by its
// properties only (net.quvera.contacts).
struct JournalSqlQueryModelForeign
{
    Q_GADGET
    QML_FOREIGN(service::provider::JournalSqlQueryModel)
    QML_ANONYMOUS
};
