#pragma once

#include "data/call/OutboundRuleListProxyModel.h"

namespace data {

// The outbound rules without the teams' ones (the own line and the trunks), for choosing the
// identity of a call redirection. The filter text does not apply here.
class OnlyTrunksProxyModel : public OutboundRuleListProxyModel
{
    Q_OBJECT

public:
    using OutboundRuleListProxyModel::OutboundRuleListProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace data
