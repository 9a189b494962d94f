#include "data/sqlmodel/TeamSqlJournal.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTeamSqlJournal, "data.TeamSqlJournal")

namespace data::ui {

TeamSqlJournal::TeamSqlJournal(data::SignedInUser* parent)
    : AbstractSqlJournal(parent)
{
    startWithDefaultFilterOptions();
    connect(this, &AbstractSqlJournal::filterOptionsChanged, this, &TeamSqlJournal::save);
}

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
    if (json.isEmpty())
        resetFilterOptions();
    else
        applyFlags(json);
}

void TeamSqlJournal::save()
{
    setShowAll(everyFlagOn());
    Q_EMIT saveToDb(flagsJson());
}

} // namespace data::ui
