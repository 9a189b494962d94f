#pragma once

#include "data/call/OutboundRule.h"

#include <QtQml/qqml.h>

// data::OutboundRule, one identity or trunk that calls go out under, known to the views by its
// properties only (net.quvera.calls).
struct OutboundRuleForeign
{
    Q_GADGET
    QML_FOREIGN(data::OutboundRule)
    QML_ANONYMOUS
};
