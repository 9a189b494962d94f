#pragma once

#include "data/call/OutboundRuleListProxyModel.h"

#include <QtQml/qqml.h>

// data::OutboundRuleListProxyModel, the account's outbound rules as the views list them, known to the views
// by its properties only (net.quvera.shell, beside the account).
struct OutboundRuleListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::OutboundRuleListProxyModel)
    QML_ANONYMOUS
};
