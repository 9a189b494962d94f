/*
 * Fills the pick list from the roster, leaving out the current participants, and keeps a running
 * count of the ticked rows. The model owns a filter proxy that reads from it; views show the proxy
 * while the rows and the count stay here. Each row's shouldAddChanged leads back to
 * onShouldAddChanged, so ticks set by a view or by the proxy's selectAll reach the count the same
 * way.
 */
#include "ui/assign/AssignUserListModel.h"

#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"

#include <QSet>

namespace ui {

AssignUserListModel::AssignUserListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_proxy(new AssignUserListProxyModel(this))
{
    m_proxy->setSourceModel(this);
}

AssignUserListModel::~AssignUserListModel() = default;

int AssignUserListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AssignUserListModel::data(const QModelIndex& index, int role) const
{
    // Qt's own roles hold nothing; the list's other roles an empty row.
    if (role < Qt::UserRole)
        return {};
    if (role != AssignUserRole || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant::fromValue(AssignUserQmlProxy());
    return QVariant::fromValue(AssignUserQmlProxy(m_rows.at(index.row())));
}

QHash<int, QByteArray> AssignUserListModel::roleNames() const
{
    return { { AssignUserRole, "assignUser" } };
}

void AssignUserListModel::setUserFilter(const QString& filter)
{
    // The proxy refilters on every call to setFilterText, so an unchanged text is stopped here.
    if (filter == m_proxy->filterText())
        return;
    m_proxy->setFilterText(filter);
    emit userFilterChanged();
}

void AssignUserListModel::clear()
{
    if (!m_rows.isEmpty()) {
        // The last row is inclusive: three rows are removed as 0 to 2. An empty list would give 0
        // to -1, which is no valid range, hence the test above.
        beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    // Dropping rows emits no shouldAddChanged, so the count has to be zeroed by hand.
    m_usersToAdd = 0;
    emit usersToAddChanged();
}

void AssignUserListModel::reset(data::roster::RosterList* roster, data::ParticipantListModel* assigned)
{
    beginResetModel();
    m_rows.clear();
    m_usersToAdd = 0;
    // Participant names and roster names are both converted to contact names before they are
    // compared; the set makes each lookup cheap.
    QSet<QString> taking;
    if (assigned) {
        for (const data::GroupParticipantPtr& participant : assigned->participants()) {
            if (participant)
                taking.insert(data::NameUtils::participantToContactName(participant->participantName()));
        }
    }
    const QList<QSharedPointer<data::RosterItem>> items
        = roster ? roster->items() : QList<QSharedPointer<data::RosterItem>>();
    for (const QSharedPointer<data::RosterItem>& item : items) {
        // The PBX's users only: no groups, teams, guests, doorbells, switches, agents or entries.
        if (!item || item->isHidden() || !item.dynamicCast<data::RosterUser>())
            continue;
        if (assigned && taking.contains(data::NameUtils::nameToContactName(item->name())))
            continue;
        const AssignUserPtr user = AssignUser::newShared(*item);
        // The connection lives as long as the row. A strong pointer captured in the lambda would
        // make the row keep itself alive after the list has dropped it.
        const QWeakPointer<AssignUser> weak = user;
        connect(user.data(), &AssignUser::shouldAddChanged, this, [this, weak] { onShouldAddChanged(weak); });
        m_rows.append(user);
    }
    endResetModel();
    emit usersToAddChanged();
}

// Moves the count by one step instead of recounting: with two users ticked, a third tick gives 3
// and unticking it gives 2 again. The floor at zero keeps the count from turning negative.
void AssignUserListModel::onShouldAddChanged(const QWeakPointer<AssignUser>& weak)
{
    if (const AssignUserPtr user = weak.toStrongRef()) {
        if (user->shouldAdd() && !user->assigned())
            ++m_usersToAdd;
        else
            m_usersToAdd = qMax(0, m_usersToAdd - 1);
    }
    emit usersToAddChanged();
}

QVariantList AssignUserListModel::getUsersToAdd() const
{
    QVariantList names;
    // Reads the model's own rows and not the proxy's, so a user ticked earlier is still returned
    // when the filter hides the row.
    for (const AssignUserPtr& user : m_rows) {
        if (user->shouldAdd())
            names.append(user->name());
    }
    return names;
}

} // namespace ui
