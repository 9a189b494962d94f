#include "data/call/OutboundRuleListProxyModel.h"

namespace data {

OutboundRuleListProxyModel::OutboundRuleListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

OutboundRuleListProxyModel::~OutboundRuleListProxyModel() = default;

} // namespace data
