/*
 * Keeps the actions in one flat list and serves it to views as a list model, while the query
 * methods walk the same list in insertion order. Each change of the rows runs between the model's
 * begin and end calls and is followed by sizeChanged, which is also the notice for enabledSize.
 * The list shares ownership of its actions through ActionPtr; a lookup that finds nothing returns
 * an empty pointer.
 */
#include "ui/action/ActionList.h"

#include <algorithm>

namespace ui {

ActionList::ActionList(QObject* parent)
    : QAbstractListModel(parent)
{ }

ActionList::~ActionList() = default;

int ActionList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_actions.size());
}

QVariant ActionList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_actions.size())
        return {};
    const data::ActionPtr& action = m_actions.at(index.row());
    switch (role) {
    case ActionRole:
    case UserActionRole:
        // This is the raw pointer, so a view that holds it does not keep the action alive.
        return QVariant::fromValue(action.data());
    case TimestampRole:
        return action->timestamp();
    case DisplayRole:
        return action->name();
    default:
        return {};
    }
}

QHash<int, QByteArray> ActionList::roleNames() const
{
    return { { ActionRole, QByteArrayLiteral("action") }, { TimestampRole, QByteArrayLiteral("timestamp") },
        { DisplayRole, QByteArrayLiteral("display") }, { UserActionRole, QByteArrayLiteral("userAction") } };
}

int ActionList::enabledSize() const
{
    return int(std::count_if(
        m_actions.cbegin(), m_actions.cend(), [](const data::ActionPtr& a) { return a->enabled(); }));
}

void ActionList::addAction(const data::ActionPtr& action, bool keepFavourite)
{
    if (!action)
        return;
    // The mark is set before the row is inserted, so a view that reads the new row already sees
    // it.
    if (m_actions.isEmpty() && !keepFavourite)
        action->setFavorite(true);
    const int row = int(m_actions.size());
    beginInsertRows(QModelIndex(), row, row);
    m_actions.append(action);
    endInsertRows();
    Q_EMIT sizeChanged();
}

void ActionList::removeActionById(const QUuid& id)
{
    for (int row = 0; row < m_actions.size(); ++row) {
        if (m_actions.at(row)->id() != id)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        // The local pointer holds the action until the method returns, so views can still touch it
        // while endRemoveRows and sizeChanged run.
        const data::ActionPtr removed = m_actions.takeAt(row);
        endRemoveRows();
        Q_EMIT sizeChanged();
        return;
    }
}

data::ActionPtr ActionList::findActionById(const QUuid& id) const
{
    for (const data::ActionPtr& action : m_actions) {
        if (action->id() == id)
            return action;
    }
    return {};
}

void ActionList::clear()
{
    if (m_actions.isEmpty())
        return;
    beginResetModel();
    const QList<data::ActionPtr> removed = std::exchange(m_actions, {});
    endResetModel();
    Q_EMIT sizeChanged();
}

QJsonObject ActionList::listToJson() const
{
    // A QJsonObject sorts its members by name, so the order of the list is not kept: a list read
    // back is in the order of the ids.
    QJsonObject document;
    for (const data::ActionPtr& action : m_actions)
        document.insert(action->id().toString(QUuid::WithBraces), action->toJson());
    return document;
}

data::ActionPtr ActionList::favoriteAction() const
{
    // With A enabled, B disabled but marked, and C enabled and marked, the result is C. Without C
    // it is A, since a mark on a disabled action does not count.
    data::ActionPtr firstEnabled;
    for (const data::ActionPtr& action : m_actions) {
        if (!action->enabled())
            continue;
        if (action->favorite())
            return action;
        if (!firstEnabled)
            firstEnabled = action;
    }
    return firstEnabled;
}

data::ActionPtr ActionList::secondAction() const
{
    if (enabledSize() != 2)
        return {};
    // Two actions are enabled here, so the favourite is one of them and the loop finds the other.
    const data::ActionPtr favorite = favoriteAction();
    for (const data::ActionPtr& action : m_actions) {
        if (action->enabled() && action != favorite)
            return action;
    }
    return {};
}

QList<data::ActionPtr> ActionList::findEnabledOnRingingActionsByModes(
    bool internal, bool external, bool team, int direction) const
{
    return findEnabledActionsByAutoModeAndByCallStateMode(
        internal, external, team, data::Action::OnRinging, direction);
}

QList<data::ActionPtr> ActionList::findEnabledActionsByAutoModeAndByCallStateMode(
    bool internal, bool external, bool team, int event, int direction) const
{
    QList<data::ActionPtr> result;
    for (const data::ActionPtr& action : m_actions) {
        if (action->matches(event, direction, internal, external, team))
            result << action;
    }
    return result;
}

} // namespace ui
