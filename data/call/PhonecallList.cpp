#include "data/call/PhonecallList.h"

#include "data/Account.h"

namespace data::call {

PhonecallList::PhonecallList(data::Account* parent)
    : QAbstractListModel(parent)
{ }

PhonecallList::~PhonecallList() = default;

int PhonecallList::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant PhonecallList::data(const QModelIndex&, int) const
{
    return {};
}

void PhonecallList::setCallWaitingEnabled(bool enabled)
{
    if (m_callWaitingEnabled == enabled)
        return;
    m_callWaitingEnabled = enabled;
    emit callWaitingEnabledChanged();
}

} // namespace data::call
