#pragma once

#include "ui/search/SearchController.h"

#include <QtQml/qqml.h>

// The filter of ui::SearchController as FilterType in net.quvera.searchFilterType.
namespace SearchFilterTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ui::SearchController)
QML_NAMED_ELEMENT(FilterType)
} // namespace SearchFilterTypeForeign
