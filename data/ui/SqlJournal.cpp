#include "data/ui/SqlJournal.h"

#include "data/Account.h"
#include "data/journal/JournalEntry.h"

#include <QSqlRecord>

namespace data::ui {

SqlJournal::SqlJournal(data::Account* parent)
    : QSqlQueryModel(parent)
    , m_account(parent)
{
    m_invalidation.setSingleShot(true);
    m_invalidation.setInterval(100);
    connect(&m_invalidation, &QTimer::timeout, this, [this] { reset(true); });
    connect(this, &SqlJournal::filterOptionsChanged, &m_invalidation, qOverload<>(&QTimer::start));
    connect(this, &SqlJournal::filterChanged, &m_invalidation, qOverload<>(&QTimer::start));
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
