#pragma once

#include "data/call/OutboundRuleList.h"

#include <QtQml/qqml.h>

// data::OutboundRuleList, the account's outbound routes, known to the views by its properties only.
struct OutboundRuleListForeign
{
    Q_GADGET
    QML_FOREIGN(data::OutboundRuleList)
    QML_ANONYMOUS
};
