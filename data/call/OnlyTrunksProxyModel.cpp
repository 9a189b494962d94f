#include "data/call/OnlyTrunksProxyModel.h"

namespace data {

OnlyTrunksProxyModel::OnlyTrunksProxyModel(QObject* parent)
    : OutboundRuleListProxyModel(parent)
{ }

OnlyTrunksProxyModel::~OnlyTrunksProxyModel() = default;

} // namespace data
