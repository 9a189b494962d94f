#pragma once

#include "data/call/OutboundRule.h"

#include <QtQml/qqml.h>

// data::OutboundRuleQmlProxy, an outbound rule handed to the views as a value (its item), known to
// the views by its properties only (net.quvera.calls).
struct OutboundRuleQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::OutboundRuleQmlProxy)
    QML_ANONYMOUS
};
