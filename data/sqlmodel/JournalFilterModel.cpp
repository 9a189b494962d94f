#include "data/sqlmodel/JournalFilterModel.h"

#include "data/queue/TeamEntry.h"
#include "data/roster/RosterList.h"
#include "data/roster/SignedInUser.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJournalFilterModel, "data.JournalFilterModel")

namespace data::ui {

JournalFilterModel::JournalFilterModel(data::SignedInUser* parent)
    : QAbstractListModel(parent)
    , m_account(parent)
{
    if (!m_account)
        return;
    connect(m_account, &data::SignedInUser::clearData, this, &JournalFilterModel::clear);
    if (roster::RosterList* roster = m_account->roster()) {
        connect(roster, &roster::RosterList::initialized, this, &JournalFilterModel::onRosterInitialized);
        connect(roster, &roster::RosterList::teamAdded, this,
            [this](const QSharedPointer<data::RosterItem>& team) {
                onTeamAdded(team.objectCast<data::TeamEntry>());
            });
    }
}

JournalFilterModel::~JournalFilterModel() = default;

int JournalFilterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_teams.size());
}

QVariant JournalFilterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_teams.size())
        return QVariant();
    const SelectableTeam& row = m_teams.at(index.row());
    switch (role) {
    case TeamNameRole:
        return row.team ? row.team->fullName() : QString();
    case TeamCheckedRole:
        return row.checked;
    case TeamIdRole:
        return row.team ? row.team->name() : QString();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> JournalFilterModel::roleNames() const
{
    return { { TeamNameRole, "teamName" }, { TeamCheckedRole, "teamChecked" }, { TeamIdRole, "teamId" } };
}

int JournalFilterModel::rowOf(const QString& name) const
{
    for (int row = 0; row < m_teams.size(); ++row) {
        if (m_teams.at(row).team && m_teams.at(row).team->name() == name)
            return row;
    }
    return -1;
}

void JournalFilterModel::addTeam(const SelectableTeam& team)
{
    if (!team.team)
        return;
    const int row = int(m_teams.size());
    beginInsertRows(QModelIndex(), row, row);
    m_teams.append(team);
    endInsertRows();
    connectDataChanged(team.team);
}

void JournalFilterModel::removeTeam(const QString& name)
{
    const int row = rowOf(name);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_teams.removeAt(row);
    endRemoveRows();
}

void JournalFilterModel::updateTeamEntry(const QString& name, bool checked)
{
    const int row = rowOf(name);
    if (row < 0 || m_teams.at(row).checked == checked)
        return;
    m_teams[row].checked = checked;
    // A switch restored from the settings is no click: its view learns it here.
    Q_EMIT dataChanged(index(row), index(row), { TeamCheckedRole });
}

void JournalFilterModel::showAllTeams()
{
    for (SelectableTeam& team : m_teams)
        team.checked = true;
    if (!m_teams.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_teams.size()) - 1), { TeamCheckedRole });
}

void JournalFilterModel::clear()
{
    beginResetModel();
    m_teams.clear();
    endResetModel();
}

void JournalFilterModel::connectDataChanged(const QSharedPointer<data::TeamEntry>& team)
{
    const QString name = team->name();
    // Once per team, also when the roster is initialized again.
    disconnect(team.data(), &data::Contact::fullNameChanged, this, nullptr);
    connect(team.data(), &data::Contact::fullNameChanged, this, [this, name] {
        const int row = rowOf(name);
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), { TeamNameRole });
    });
}

void JournalFilterModel::onRosterInitialized()
{
    beginResetModel();
    m_teams.clear();
    for (const QSharedPointer<data::RosterItem>& item : m_account->roster()->items()) {
        if (!item || !item->isTeam() || item->isHidden())
            continue;
        if (const auto team = item.objectCast<data::TeamEntry>())
            m_teams.append({ team, true });
    }
    endResetModel();
    for (const SelectableTeam& team : std::as_const(m_teams))
        connectDataChanged(team.team);
    qCDebug(lcJournalFilterModel) << "Rosterlist initialized, added" << m_teams.size() << "teams to" << this;
    Q_EMIT initialized();
}

void JournalFilterModel::onTeamAdded(const QSharedPointer<data::TeamEntry>& team)
{
    if (!team)
        return;
    if (!team->isHidden()) {
        addTeam({ team, true });
        qCDebug(lcJournalFilterModel) << "Team" << team->name() << "added to" << this;
    }
    const QWeakPointer<data::TeamEntry> weak = team;
    connect(team.data(), &data::RosterItem::isHiddenChanged, this, [this, weak] {
        const QSharedPointer<data::TeamEntry> team = weak.toStrongRef();
        if (!team || !team->isHidden())
            return;
        removeTeam(team->name());
        qCDebug(lcJournalFilterModel) << "Team" << team->name() << "removed from" << this;
    });
}

} // namespace data::ui
