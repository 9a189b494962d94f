#pragma once

#include "service/provider/ContactsSearchResultListProxyModel.h"

#include <QtQml/qqml.h>

// service::provider::ContactsSearchResultListProxyModel, the contacts a search found, known to the views by
// its properties only (net.quvera.contacts).
struct ContactsSearchResultListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(service::provider::ContactsSearchResultListProxyModel)
    QML_ANONYMOUS
};
