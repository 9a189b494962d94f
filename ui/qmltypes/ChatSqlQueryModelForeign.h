#pragma once

#include "service/provider/ChatSqlQueryModel.h"

#include <QtQml/qqml.h>

// service::provider::ChatSqlQueryModel, the search's chat messages, known to the views by its properties only
// (net.quvera.contacts).
struct ChatSqlQueryModelForeign
{
    Q_GADGET
    QML_FOREIGN(service::provider::ChatSqlQueryModel)
    QML_ANONYMOUS
};
