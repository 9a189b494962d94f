#pragma once

#include "data/search/SearchResult.h"

#include <QtQml/qqml.h>

// The kinds of data::ui::search::SearchResult as SearchResult in net.quvera.contacts.
namespace SearchResultForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::ui::search::SearchResult)
QML_NAMED_ELEMENT(SearchResult)
} // namespace SearchResultForeign
