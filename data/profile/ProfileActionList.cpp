#include "data/profile/ProfileActionList.h"

namespace data::profile {

ProfileActionList::ProfileActionList(QObject* parent)
    : QAbstractListModel(parent)
{ }

ProfileActionList::~ProfileActionList() = default;

int ProfileActionList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_actions.size());
}

QVariant ProfileActionList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_actions.size())
        return {};
    AbstractProfileAction* action = m_actions.at(index.row()).data();
    if (!action)
        return {};
    switch (role) {
    case ProfileActionRole:
        return QVariant::fromValue(action);
    case DisplayNameRole:
        return action->displayName();
    case DescriptionRole:
        return action->description();
    case IconRole:
        return action->icon();
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileActionList::roleNames() const
{
    return { { ProfileActionRole, "profileAction" }, { DisplayNameRole, "displayName" },
        { DescriptionRole, "description" }, { IconRole, "icon" } };
}

void ProfileActionList::addProfileAction(const ProfileActionPtr& action)
{
    const int row = int(m_actions.size());
    beginInsertRows(QModelIndex(), row, row);
    m_actions.append(action);
    endInsertRows();
    if (action)
        connect(action.data(), &AbstractProfileAction::profileActionChanged, this,
            &ProfileActionList::profileDataChanged);
    Q_EMIT profileDataChanged();
}

void ProfileActionList::addOrUpdateProfileAction(AbstractProfileAction* action)
{
    if (!action)
        return;
    const ProfileActionPtr owner = action->owningPointer();
    for (qsizetype row = 0; row < m_actions.size(); ++row) {
        if (m_actions.at(row) && m_actions.at(row)->id() == action->id()) {
            // The listed action's later changes (switched off in the list) are the list's from now
            // on, and the row shows the new description.
            if (m_actions.at(row) != owner) {
                disconnect(m_actions.at(row).data(), nullptr, this, nullptr);
                m_actions[row] = owner;
                connect(action, &AbstractProfileAction::profileActionChanged, this,
                    &ProfileActionList::profileDataChanged);
            }
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
            return;
        }
    }
    addProfileAction(owner);
}

void ProfileActionList::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    const ProfileActionPtr removed = m_actions.takeAt(row);
    endRemoveRows();
    if (removed)
        disconnect(removed.data(), nullptr, this, nullptr);
    Q_EMIT profileDataChanged();
}

void ProfileActionList::removeProfileAction(AbstractProfileAction* profileAction)
{
    for (qsizetype row = 0; row < m_actions.size(); ++row) {
        if (m_actions.at(row).data() == profileAction) {
            removeRow(int(row));
            return;
        }
    }
}

void ProfileActionList::removeProfileActionById(QUuid id)
{
    for (qsizetype row = 0; row < m_actions.size(); ++row) {
        if (m_actions.at(row) && m_actions.at(row)->id() == id) {
            removeRow(int(row));
            return;
        }
    }
}

void ProfileActionList::move(int from, int to)
{
    const int count = int(m_actions.size());
    if (from >= 0 && from < count && to >= 0 && to < count && from != to) {
        if (to == from + 1) {
            // The model framework takes a move one row down as the next row moving up.
            beginMoveRows(QModelIndex(), to, to, QModelIndex(), from);
        } else {
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        }
        m_actions.move(from, to);
        endMoveRows();
    }
    Q_EMIT profileDataChanged();
}

void ProfileActionList::clear()
{
    if (m_actions.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_actions.size()) - 1);
    for (const ProfileActionPtr& action : std::as_const(m_actions)) {
        if (action)
            disconnect(action.data(), nullptr, this, nullptr);
    }
    m_actions.clear();
    endRemoveRows();
}

} // namespace data::profile
