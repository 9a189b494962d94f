#pragma once

#include "data/account/Environment.h"

#include <QtQml/qqml.h>

// data::Environment, what the PBX offers the account (its feature flags), known to the views by its properties only (net.quvera.shell, beside the account).
struct EnvironmentForeign
{
    Q_GADGET
    QML_FOREIGN(data::Environment)
    QML_ANONYMOUS
};
