#pragma once

#include "service/journal/JournalService.h"

#include <QtQml/qqml.h>

// The enumerations of service::JournalService as JournalService in net.quvera.history.
namespace JournalServiceForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(service::JournalService)
QML_NAMED_ELEMENT(JournalService)
} // namespace JournalServiceForeign
