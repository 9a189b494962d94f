#include "data/call/PhonecallList.h"

#include "data/Account.h"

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

void PhonecallList::addCall(const PhonecallPtr& call)
{
    if (!call || m_calls.contains(call))
        return;
    beginInsertRows(QModelIndex(), m_calls.size(), m_calls.size());
    m_calls.append(call);
    endInsertRows();
    emit newPhonecall(call);
    emit callsCountChanged();
    emit newPhonecallInitialized(call);
}

void PhonecallList::removeCall(const PhonecallPtr& call)
{
    const int row = m_calls.indexOf(call);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_calls.removeAt(row);
    endRemoveRows();
    emit callsCountChanged();
}

void PhonecallList::clear()
{
    beginResetModel();
    m_calls.clear();
    endResetModel();
    emit callsCountChanged();
}

bool PhonecallList::matchesDevice(const PhonecallPtr& call, const QString& deviceId) const
{
    return deviceId.isEmpty() || (call->preferredDevice() && call->preferredDevice()->id() == deviceId);
}

PhonecallPtr PhonecallList::activeCall(const QString& deviceId) const
{
    if (m_calls.size() == 1)
        return matchesDevice(m_calls.first(), deviceId) ? m_calls.first() : PhonecallPtr();
    for (const Phonecall::State state : { Phonecall::Precall, Phonecall::Ringing, Phonecall::Busy,
             Phonecall::Hold, Phonecall::Hangup, Phonecall::Postcall }) {
        for (const PhonecallPtr& call : m_calls) {
            if (call->state() == state && matchesDevice(call, deviceId))
                return call;
        }
    }
    return {};
}

bool PhonecallList::anyCallOnSoftphone() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->preferredDevice() && call->preferredDevice()->isSoftphone())
            return true;
    }
    return false;
}

bool PhonecallList::hasInboundRingingCall() const
{
    if (hasBusyCall())
        return false;
    for (const PhonecallPtr& call : m_calls) {
        if (!call->outbound() && call->state() == Phonecall::Ringing)
            return true;
    }
    return false;
}

bool PhonecallList::hasOutboundRingingCall() const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->outbound() && call->state() == Phonecall::Ringing)
            return true;
    }
    return false;
}

bool PhonecallList::hasCall(Phonecall::State state) const
{
    for (const PhonecallPtr& call : m_calls) {
        if (call->state() == state)
            return true;
    }
    return false;
}

} // namespace data::call
