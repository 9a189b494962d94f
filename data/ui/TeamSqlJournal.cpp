/*
 * Keeps a team name in the filter options inherited from the account's journal and restores that
 * journal's stored switches.
 */
#include "data/ui/TeamSqlJournal.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTeamSqlJournal, "data.TeamSqlJournal")

namespace data::ui {

TeamSqlJournal::TeamSqlJournal(data::Account* parent)
    : SqlJournal(parent)
{ }

TeamSqlJournal::~TeamSqlJournal() = default;

void TeamSqlJournal::setTeamName(const QString& name)
{
    if (options().teamName == name)
        return;
    options().teamName = name;
    Q_EMIT teamNameChanged();
}

void TeamSqlJournal::initFilterOptions(const QJsonObject& json)
{
    qCDebug(lcTeamSqlJournal) << "Init team filter options for team" << teamName();
    // Nothing stored turns every switch on; otherwise a switch the object does not name stays as
    // it is.
    if (json.isEmpty()) {
        resetFilter();
        return;
    }
    applyFilterOptions(json);
}

} // namespace data::ui
