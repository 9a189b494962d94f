#pragma once

#include "data/blfset/KeyDefinition.h"

#include <QtQml/qqml.h>

// The enumerations of data::KeyDefinition as KeyPermission in net.quvera.calls.
namespace KeyPermissionForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::KeyDefinition)
QML_NAMED_ELEMENT(KeyPermission)
} // namespace KeyPermissionForeign
