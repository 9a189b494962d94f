#pragma once

#include "data/search/SearchResultProxyModel.h"

#include <QtQml/qqml.h>

// data::ui::search::SearchResultProxyModel, a list of search results, known to the views by its properties
// only (net.quvera.contacts).
struct SearchResultProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::search::SearchResultProxyModel)
    QML_ANONYMOUS
};
