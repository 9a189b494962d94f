#pragma once

#include "service/provider/PhonebookSearchResultList.h"

#include <QtQml/qqml.h>

// service::provider::PhonebookSearchResultList, the search's phonebook hits, known to the views by its
// properties only (net.quvera.contacts).
struct PhonebookSearchResultListForeign
{
    Q_GADGET
    QML_FOREIGN(service::provider::PhonebookSearchResultList)
    QML_ANONYMOUS
};
