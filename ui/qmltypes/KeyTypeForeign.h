#pragma once

#include "data/blfset/KeyDefinition.h"

#include <QtQml/qqml.h>

// The enumerations of data::KeyDefinition as KeyType in net.quvera.calls.
namespace KeyTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::KeyDefinition)
QML_NAMED_ELEMENT(KeyType)
} // namespace KeyTypeForeign
