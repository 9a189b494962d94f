#include "data/ui/TeamSqlJournal.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTeamSqlJournal, "data.TeamSqlJournal")

namespace data::ui {

namespace {

// The stored switches, in the order they are written.
const char* const kFlags[] = { "showMissed", "showAccepted", "showIncoming", "showOutgoing", "showInternal",
    "showExternal", "showVoicemails", "showTransfered", "showSystemCalls", "showWhatsAppMessages",
    "showCompletedElsewhere", "showFaxes" };

bool* flagOf(AbstractFilterOptions& o, const QString& key)
{
    bool* const fields[] = { &o.showMissed, &o.showAccepted, &o.showIncoming, &o.showOutgoing,
        &o.showInternal, &o.showExternal, &o.showVoicemails, &o.showTransfered, &o.showSystemCalls,
        &o.showWhatsAppMessages, &o.showCompletedElsewhere, &o.showFaxes };
    for (int i = 0; i < int(std::size(kFlags)); ++i) {
        if (key == QLatin1String(kFlags[i]))
            return fields[i];
    }
    return nullptr;
}

} // namespace

TeamSqlJournal::TeamSqlJournal(data::Account* parent)
    : SqlJournal(parent)
{
    connect(this, &SqlJournal::filterOptionsChanged, this, [this] { Q_EMIT saveToDb(filterOptionsJson()); });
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
    if (json.isEmpty()) {
        resetFilter();
        return;
    }
    AbstractFilterOptions& o = options();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (bool* flag = flagOf(o, it.key()))
            *flag = it.value().toBool();
    }
    // A pair never ends with both switches off: that shows both.
    for (auto [first, second] :
        { std::pair { &o.showAccepted, &o.showMissed }, std::pair { &o.showIncoming, &o.showOutgoing },
            std::pair { &o.showInternal, &o.showExternal } }) {
        if (!*first && !*second)
            *first = *second = true;
    }
    changed();
}

QJsonObject TeamSqlJournal::filterOptionsJson() const
{
    AbstractFilterOptions o = filterOptions();
    QJsonObject json;
    for (const char* key : kFlags)
        json.insert(QLatin1String(key), *flagOf(o, QLatin1String(key)));
    return json;
}

} // namespace data::ui
