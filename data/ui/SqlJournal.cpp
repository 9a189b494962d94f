#include "data/ui/SqlJournal.h"

#include "data/Account.h"
#include "data/journal/JournalEntry.h"

#include <QLoggingCategory>
#include <QSqlRecord>

#include <iterator>
#include <utility>

Q_LOGGING_CATEGORY(lcSqlJournal, "data.SqlJournal")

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

SqlJournal::SqlJournal(data::Account* parent)
    : QSqlQueryModel(parent)
    , m_account(parent)
{
    m_invalidation.setSingleShot(true);
    m_invalidation.setInterval(100);
    connect(&m_invalidation, &QTimer::timeout, this, [this] { reset(true); });
    connect(this, &SqlJournal::filterOptionsChanged, &m_invalidation, qOverload<>(&QTimer::start));
    connect(this, &SqlJournal::filterChanged, &m_invalidation, qOverload<>(&QTimer::start));
    connect(this, &SqlJournal::filterOptionsChanged, this, [this] { Q_EMIT saveToDb(filterOptionsJson()); });
    resetFilter();
}

SqlJournal::~SqlJournal() = default;

QVariant SqlJournal::data(const QModelIndex& index, int role) const
{
    if (role != JournalEntryRole && role != DateRole)
        return QSqlQueryModel::data(index, role);
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return role == JournalEntryRole ? QVariant::fromValue(JournalEntryQmlProxy()) : QVariant();
    const QSqlRecord row = record(index.row());
    if (role == DateRole)
        return QDateTime::fromSecsSinceEpoch(row.value(QStringLiteral("time")).toInt()).date();
    return QVariant::fromValue(JournalEntryQmlProxy(JournalEntry::fromRecord(row, m_account)));
}

QHash<int, QByteArray> SqlJournal::roleNames() const
{
    return { { JournalEntryRole, "journalEntry" }, { DateRole, "date" } };
}

void SqlJournal::setFilter(const QString& filter)
{
    if (m_options.filter == filter)
        return;
    m_options.filter = filter;
    Q_EMIT filterChanged();
}

void SqlJournal::setDirectionIndex(int index)
{
    m_options.showIncoming = index != 1;
    m_options.showOutgoing = index != 0;
    changed();
}

void SqlJournal::setOutcomeIndex(int index)
{
    m_options.showAccepted = index != 1;
    m_options.showMissed = index != 0;
    changed();
}

void SqlJournal::setTypeIndex(int index)
{
    m_options.showInternal = index != 1;
    m_options.showExternal = index != 0;
    changed();
}

void SqlJournal::setShowSystemCalls(bool show)
{
    m_options.showSystemCalls = show;
    changed();
}

void SqlJournal::setShowVoicemails(bool show)
{
    m_options.showVoicemails = show;
    changed();
}

void SqlJournal::setExcludedTeams(const QStringList& teams)
{
    m_options.excludedTeams = teams;
    m_options.showAllTeamCalls = teams.isEmpty();
    changed();
}

void SqlJournal::resetFilter()
{
    // The team of a team's list stays.
    const QString team = m_options.teamName;
    m_options = AbstractFilterOptions();
    m_options.teamName = team;
    m_options.showIncoming = m_options.showOutgoing = m_options.showMissed = m_options.showAccepted = true;
    m_options.showInternal = m_options.showExternal = m_options.showSystemCalls = true;
    m_options.showAllTeamCalls = true;
    changed();
    Q_EMIT filterChanged();
}

void SqlJournal::initFilterOptions(const QJsonObject& json)
{
    qCDebug(lcSqlJournal) << "Init global filter options";
    applyFilterOptions(json);
}

void SqlJournal::applyFilterOptions(const QJsonObject& json)
{
    AbstractFilterOptions& o = m_options;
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

QJsonObject SqlJournal::filterOptionsJson() const
{
    AbstractFilterOptions o = m_options;
    QJsonObject json;
    for (const char* key : kFlags)
        json.insert(QLatin1String(key), *flagOf(o, QLatin1String(key)));
    return json;
}

void SqlJournal::updateShowAll()
{
    const AbstractFilterOptions& o = m_options;
    m_options.showAll = o.showIncoming && o.showOutgoing && o.showMissed && o.showAccepted && o.showInternal
        && o.showExternal && o.showCompletedElsewhere && o.showVoicemails && o.showTransfered
        && o.showSystemCalls && o.showWhatsAppMessages && o.showAllTeamCalls && o.showFaxes;
}

void SqlJournal::changed()
{
    updateShowAll();
    Q_EMIT filterOptionsChanged();
}

void SqlJournal::reset(bool resetUI)
{
    Q_EMIT resetQuery();
    Q_EMIT countChanged();
    Q_EMIT queryChanged(resetUI);
}

} // namespace data::ui
