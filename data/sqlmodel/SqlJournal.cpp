#include "data/sqlmodel/SqlJournal.h"

#include "data/queue/TeamEntry.h"
#include "data/roster/NameUtils.h"
#include "data/sqlmodel/JournalFilterModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSqlJournal, "data.SqlJournal")

namespace data::ui {

SqlJournal::SqlJournal(data::SignedInUser* parent)
    : AbstractSqlJournal(parent)
    , m_teamFilter(new JournalFilterModel(parent))
{
    startWithDefaultFilterOptions();
    connect(this, &AbstractSqlJournal::filterOptionsChanged, this, &SqlJournal::save);
    connect(this, &AbstractSqlJournal::showAllTeams, this, [this] { showAllTeams(); });
}

SqlJournal::~SqlJournal() = default;

void SqlJournal::updateTeamEntry(const QString& name, bool checked)
{
    qCDebug(lcSqlJournal) << "updateTeamEntry" << name << checked;
    m_teamFilter->updateTeamEntry(name, checked);
    if (!checked)
        setShowAllTeamCalls(false);
    Q_EMIT filterOptionsChanged();
}

void SqlJournal::initFilterOptions(const QJsonObject& json)
{
    qCDebug(lcSqlJournal) << "Init global filter options";
    // The teams first, as the keys sort ("queues/..." before "show...").
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (data::NameUtils::isTeamName(it.key()))
            initTeamOption(it.key(), it.value().toBool());
    }
    applyFlags(json);
}

void SqlJournal::initTeamOption(const QString& name, bool checked)
{
    const QList<JournalFilterModel::SelectableTeam> teams = m_teamFilter->teams();
    for (const JournalFilterModel::SelectableTeam& team : teams) {
        if (team.team && team.team->name() == name) {
            qCDebug(lcSqlJournal) << "Init team filter options in global journal for team"
                                  << team.team->name() << "with value" << (checked ? "true" : "false");
            updateTeamEntry(name, checked);
            return;
        }
    }
}

void SqlJournal::showAllTeams()
{
    m_teamFilter->showAllTeams();
    Q_EMIT filterOptionsChanged();
}

void SqlJournal::setShowAll(bool show)
{
    if (showAll() == show)
        return;
    options().showAll = show;
    if (show) {
        m_teamFilter->showAllTeams();
        Q_EMIT filterOptionsChanged();
        showEverything();
    }
    Q_EMIT filterOptionsChanged();
}

void SqlJournal::save()
{
    const QList<JournalFilterModel::SelectableTeam> teams = m_teamFilter->teams();
    setShowAllTeamCalls(
        std::all_of(teams.cbegin(), teams.cend(), [](const auto& team) { return team.checked; }));
    setShowAll(everyFlagOn() && showAllTeamCalls());
    QJsonObject json = flagsJson();
    QStringList excluded;
    for (const JournalFilterModel::SelectableTeam& team : teams) {
        if (!team.team)
            continue;
        if (!team.checked)
            excluded << team.team->name();
        json.insert(team.team->name(), team.checked);
    }
    setExcludedTeams(excluded);
    Q_EMIT saveToDb(json);
}

} // namespace data::ui
