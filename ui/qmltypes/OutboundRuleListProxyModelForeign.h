#pragma once

#include "data/call/OutboundRuleListProxyModel.h"

#include <QtQml/qqml.h>

// data::OutboundRuleListProxyModel, the account's outbound rules as the views list them, as
// OutboundRuleListProxyModel to the views (net.quvera.shell, beside the account).
struct OutboundRuleListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::OutboundRuleListProxyModel)
    QML_NAMED_ELEMENT(OutboundRuleListProxyModel)
    QML_UNCREATABLE("Can't create OutboundRuleListProxyModel from QML")
};
