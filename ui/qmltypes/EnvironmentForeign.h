#pragma once

#include "data/account/Environment.h"

#include <QtQml/qqml.h>

// data::Environment, what the PBX offers the account (its feature flags), as Environment in
// net.quvera.shell, beside the account: the views name it as a property type, the account makes it.
struct EnvironmentForeign
{
    Q_GADGET
    QML_FOREIGN(data::Environment)
    QML_NAMED_ELEMENT(Environment)
    QML_UNCREATABLE("The environment is the account's")
};
