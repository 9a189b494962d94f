#pragma once

#include "data/call/OutboundRuleListProxyModel.h"

namespace data {

// The outbound rules that are trunks, offered as call redirection targets.
// Minimal until its subsystem lands: the rules carry no trunk marker yet.
class OnlyTrunksProxyModel : public OutboundRuleListProxyModel
{
    Q_OBJECT

public:
    explicit OnlyTrunksProxyModel(QObject* parent = nullptr);
    ~OnlyTrunksProxyModel() override;
};

} // namespace data
