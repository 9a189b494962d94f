#include "data/call/PhonecallList.h"

#include "data/Account.h"
#include "data/call/Phonecall.h"

namespace data::call {

PhonecallList::PhonecallList(data::Account* parent)
    : QAbstractListModel(parent)
{ }

PhonecallList::~PhonecallList() = default;

int PhonecallList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_calls.size());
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

void PhonecallList::addCall(const QSharedPointer<Phonecall>& call)
{
    if (!call || m_calls.contains(call))
        return;
    beginInsertRows(QModelIndex(), int(m_calls.size()), int(m_calls.size()));
    m_calls.append(call);
    endInsertRows();
    emit callsCountChanged();
    emit newPhonecallInitialized(call);
}

void PhonecallList::removeCall(const QSharedPointer<Phonecall>& call)
{
    const qsizetype row = m_calls.indexOf(call);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), int(row), int(row));
    m_calls.removeAt(row);
    endRemoveRows();
    emit callsCountChanged();
}

} // namespace data::call
