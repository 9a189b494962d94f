#pragma once

#include "service/provider/PhonebookSearchResultListProxyModel.h"

#include <QtQml/qqml.h>

// service::provider::PhonebookSearchResultListProxyModel, the search's phonebook hits in their order, known
// to the views by its properties only (net.quvera.contacts).
struct PhonebookSearchResultListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(service::provider::PhonebookSearchResultListProxyModel)
    QML_ANONYMOUS
};
