#include "data/call/OutboundRuleList.h"

namespace data {

OutboundRuleList::OutboundRuleList(QObject* parent)
    : QAbstractListModel(parent)
{ }

OutboundRuleList::~OutboundRuleList() = default;

int OutboundRuleList::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant OutboundRuleList::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace data
