#include "data/profile/ProfileTriggerList.h"

namespace data::profile {

ProfileTriggerList::ProfileTriggerList(QObject* parent)
    : QAbstractListModel(parent)
{ }

ProfileTriggerList::~ProfileTriggerList() = default;

int ProfileTriggerList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_triggers.size());
}

QVariant ProfileTriggerList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_triggers.size())
        return {};
    AbstractProfileTrigger* trigger = m_triggers.at(index.row()).data();
    if (!trigger)
        return {};
    switch (role) {
    case TriggerRole:
        return QVariant::fromValue(trigger);
    case DisplayNameRole:
        return trigger->displayName();
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileTriggerList::roleNames() const
{
    return { { TriggerRole, "trigger" }, { DisplayNameRole, "displayName" } };
}

void ProfileTriggerList::addProfileTrigger(const ProfileTriggerPtr& trigger)
{
    const int row = int(m_triggers.size());
    beginInsertRows(QModelIndex(), row, row);
    m_triggers.append(trigger);
    endInsertRows();
    if (trigger)
        connect(trigger.data(), &AbstractProfileTrigger::profileTriggerChanged, this,
            &ProfileTriggerList::profileDataChanged);
    Q_EMIT profileDataChanged();
}

void ProfileTriggerList::addOrUpdateProfileTrigger(AbstractProfileTrigger* trigger)
{
    if (!trigger)
        return;
    const ProfileTriggerPtr owner = trigger->owningPointer();
    for (qsizetype row = 0; row < m_triggers.size(); ++row) {
        if (m_triggers.at(row) && m_triggers.at(row)->id() == trigger->id()) {
            // As for actions: the new trigger's changes are the list's, the row shows it.
            if (m_triggers.at(row) != owner) {
                disconnect(m_triggers.at(row).data(), nullptr, this, nullptr);
                m_triggers[row] = owner;
                connect(trigger, &AbstractProfileTrigger::profileTriggerChanged, this,
                    &ProfileTriggerList::profileDataChanged);
            }
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
            return;
        }
    }
    addProfileTrigger(owner);
}

void ProfileTriggerList::removeProfileTriggerById(QUuid id)
{
    for (qsizetype row = 0; row < m_triggers.size(); ++row) {
        if (m_triggers.at(row) && m_triggers.at(row)->id() == id) {
            beginRemoveRows(QModelIndex(), int(row), int(row));
            const ProfileTriggerPtr removed = m_triggers.takeAt(row);
            endRemoveRows();
            disconnect(removed.data(), nullptr, this, nullptr);
            Q_EMIT profileDataChanged();
            return;
        }
    }
}

void ProfileTriggerList::clear()
{
    if (m_triggers.isEmpty())
        return;
    beginResetModel();
    for (const ProfileTriggerPtr& trigger : std::as_const(m_triggers)) {
        if (trigger)
            disconnect(trigger.data(), nullptr, this, nullptr);
    }
    m_triggers.clear();
    endResetModel();
}

} // namespace data::profile
