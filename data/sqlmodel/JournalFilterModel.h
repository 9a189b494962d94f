#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>

namespace data {
class SignedInUser;
class TeamEntry;
} // namespace data

namespace data::ui {

// The teams of the roster, each with a switch: whether its calls are wanted in the user's call
// history. It follows the roster: filled when the roster is initialized, a team added later joins
// and leaves again when it becomes hidden.
class JournalFilterModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { TeamNameRole = Qt::UserRole + 1, TeamCheckedRole, TeamIdRole };

    struct SelectableTeam
    {
        QSharedPointer<data::TeamEntry> team;
        bool checked = true;
    };

    explicit JournalFilterModel(data::SignedInUser* parent);
    ~JournalFilterModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<SelectableTeam> teams() const { return m_teams; }
    void addTeam(const SelectableTeam& team);
    void removeTeam(const QString& name);
    // Sets a team's switch.
    void updateTeamEntry(const QString& name, bool checked);
    void showAllTeams();
    void clear();
    // Announces a new full name of the team as a change of its row.
    void connectDataChanged(const QSharedPointer<data::TeamEntry>& team);

Q_SIGNALS:
    // The roster's teams are in.
    void initialized();

private:
    int rowOf(const QString& name) const;
    void onRosterInitialized();
    void onTeamAdded(const QSharedPointer<data::TeamEntry>& team);

    data::SignedInUser* m_account;
    QList<SelectableTeam> m_teams;
};

} // namespace data::ui
