#include "data/sqlmodel/AbstractSqlJournal.h"

#include "data/journal/JournalEntry.h"
#include "data/roster/NameUtils.h"
#include "data/roster/SignedInUser.h"

#include <QLoggingCategory>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcAbstractSqlJournal, "data.AbstractSqlJournal")

namespace data::ui {

namespace {

// The stored flags, in the order they are written.
const char* const kFlags[] = { "showMissed", "showAccepted", "showIncoming", "showOutgoing", "showInternal",
    "showExternal", "showVoicemails", "showTransfered", "showSystemCalls", "showWhatsAppMessages",
    "showCompletedElsewhere", "showFaxes" };

} // namespace

AbstractSqlJournal::AbstractSqlJournal(data::SignedInUser* parent)
    : QSqlQueryModel(parent)
    , m_account(parent)
{
    m_invalidation.setSingleShot(true);
    m_invalidation.setInterval(100);
    connect(&m_invalidation, &QTimer::timeout, this, [this] { reset(true); });
    connect(
        this, &AbstractSqlJournal::filterOptionsChanged, this, &AbstractSqlJournal::restartInvalidationTimer);
}

AbstractSqlJournal::~AbstractSqlJournal() = default;

QVariant AbstractSqlJournal::data(const QModelIndex& index, int role) const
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

bool AbstractSqlJournal::mayList(const QString& name) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (record(row).value(QStringLiteral("name")).toString() == name)
            return true;
    }
    return canFetchMore();
}

bool AbstractSqlJournal::mayListConversation(const QString& number, const QString& target) const
{
    const QString team = NameUtils::queueWhatsappToQueue(target);
    for (int row = 0; row < rowCount(); ++row) {
        const QSqlRecord listed = record(row);
        if (listed.value(QStringLiteral("number")).toString() == number
            && NameUtils::queueWhatsappToQueue(listed.value(QStringLiteral("target")).toString()) == team)
            return true;
    }
    return canFetchMore();
}

QHash<int, QByteArray> AbstractSqlJournal::roleNames() const
{
    return { { JournalEntryRole, "journalEntry" }, { DateRole, "date" } };
}

QString AbstractSqlJournal::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

void AbstractSqlJournal::setFilter(const QString& filter)
{
    if (m_options.filter == filter)
        return;
    m_options.filter = filter;
    Q_EMIT filterOptionsChanged();
    Q_EMIT filterChanged();
}

bool AbstractSqlJournal::writeIndex(int index, bool& first, bool& second)
{
    const bool newFirst = index != 1;
    const bool newSecond = index != 0;
    if (first == newFirst && second == newSecond)
        return false;
    first = newFirst;
    second = newSecond;
    return true;
}

void AbstractSqlJournal::setDirectionIndex(int index)
{
    if (writeIndex(index, m_options.showIncoming, m_options.showOutgoing))
        Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setOutcomeIndex(int index)
{
    if (writeIndex(index, m_options.showAccepted, m_options.showMissed))
        Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setTypeIndex(int index)
{
    if (writeIndex(index, m_options.showInternal, m_options.showExternal))
        Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::updateOutcomeIndex()
{
    setOutcomeIndex(outcomeIndex());
}

void AbstractSqlJournal::updateDirectionIndex()
{
    setDirectionIndex(directionIndex());
}

void AbstractSqlJournal::updateTypeIndex()
{
    setTypeIndex(typeIndex());
}

void AbstractSqlJournal::setPairFlag(bool& flag, bool value, bool& first, bool& second)
{
    if (flag == value)
        return;
    flag = value;
    // A pair never ends with both flags off: that shows both.
    writeIndex(indexOf(first, second), first, second);
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setShowIncoming(bool show)
{
    setPairFlag(m_options.showIncoming, show, m_options.showIncoming, m_options.showOutgoing);
}

void AbstractSqlJournal::setShowOutgoing(bool show)
{
    setPairFlag(m_options.showOutgoing, show, m_options.showIncoming, m_options.showOutgoing);
}

void AbstractSqlJournal::setShowMissed(bool show)
{
    setPairFlag(m_options.showMissed, show, m_options.showAccepted, m_options.showMissed);
}

void AbstractSqlJournal::setShowAccepted(bool show)
{
    setPairFlag(m_options.showAccepted, show, m_options.showAccepted, m_options.showMissed);
}

void AbstractSqlJournal::setShowInternal(bool show)
{
    setPairFlag(m_options.showInternal, show, m_options.showInternal, m_options.showExternal);
}

void AbstractSqlJournal::setShowExternal(bool show)
{
    setPairFlag(m_options.showExternal, show, m_options.showInternal, m_options.showExternal);
}

void AbstractSqlJournal::setShowAll(bool show)
{
    if (m_options.showAll == show)
        return;
    m_options.showAll = show;
    if (show)
        showEverything();
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::showEverything()
{
    setShowIncoming(true);
    setShowOutgoing(true);
    setShowMissed(true);
    setShowAccepted(true);
    setShowInternal(true);
    setShowExternal(true);
    setShowCompletedElsewhere(true);
    setShowVoicemails(true);
    setShowTransfered(true);
    setShowSystemCalls(true);
    setShowWhatsAppMessages(true);
    setShowFaxes(true);
}

void AbstractSqlJournal::setShowSystemCalls(bool show)
{
    if (m_options.showSystemCalls == show)
        return;
    m_options.showSystemCalls = show;
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setShowWhatsAppMessages(bool show)
{
    if (m_options.showWhatsAppMessages == show)
        return;
    m_options.showWhatsAppMessages = show;
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setShowAllTeamCalls(bool show)
{
    qCDebug(lcAbstractSqlJournal) << "setShowAllTeamCalls" << show;
    if (m_options.showAllTeamCalls == show)
        return;
    // Stored first: the team filter's answer to showAllTeams() comes back here.
    m_options.showAllTeamCalls = show;
    if (show)
        Q_EMIT showAllTeams();
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setShowCompletedElsewhere(bool)
{
    m_options.showCompletedElsewhere = true;
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setShowVoicemails(bool)
{
    m_options.showVoicemails = true;
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setShowTransfered(bool)
{
    m_options.showTransfered = true;
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::setShowFaxes(bool)
{
    m_options.showFaxes = true;
    Q_EMIT filterOptionsChanged();
}

void AbstractSqlJournal::resetFilterOptions()
{
    AbstractFilterOptions all;
    all.teamName = m_options.teamName;
    all.showAll = all.showIncoming = all.showOutgoing = all.showMissed = all.showAccepted = true;
    all.showInternal = all.showExternal = all.showCompletedElsewhere = all.showVoicemails = true;
    all.showTransfered = all.showSystemCalls = all.showWhatsAppMessages = all.showAllTeamCalls = true;
    all.showFaxes = true;
    const bool changed = m_options != all;
    const bool filterCleared = m_options.filter != all.filter;
    m_options = all;
    // The views follow the switches through this signal.
    if (changed)
        Q_EMIT filterOptionsChanged();
    if (filterCleared)
        Q_EMIT filterChanged();
    restartInvalidationTimer();
}

void AbstractSqlJournal::startWithDefaultFilterOptions()
{
    resetFilterOptions();
    m_invalidation.stop();
}

void AbstractSqlJournal::resetFilter()
{
    setShowAll(true);
}

bool AbstractSqlJournal::everyFlagOn() const
{
    const AbstractFilterOptions& o = m_options;
    return o.showMissed && o.showIncoming && o.showOutgoing && o.showAccepted && o.showInternal
        && o.showExternal && o.showVoicemails && o.showTransfered && o.showSystemCalls
        && o.showWhatsAppMessages && o.showCompletedElsewhere && o.showFaxes;
}

QJsonObject AbstractSqlJournal::flagsJson() const
{
    const AbstractFilterOptions& o = m_options;
    const bool values[] = { o.showMissed, o.showAccepted, o.showIncoming, o.showOutgoing, o.showInternal,
        o.showExternal, o.showVoicemails, o.showTransfered, o.showSystemCalls, o.showWhatsAppMessages,
        o.showCompletedElsewhere, o.showFaxes };
    QJsonObject json;
    for (int i = 0; i < int(std::size(kFlags)); ++i)
        json.insert(QLatin1String(kFlags[i]), values[i]);
    return json;
}

void AbstractSqlJournal::applyFlags(const QJsonObject& json)
{
    const auto flag = [&json](const char* key, bool current) {
        const QJsonValue value = json.value(QLatin1String(key));
        return value.isUndefined() ? current : value.toBool();
    };
    const auto pair = [&](const char* firstKey, const char* secondKey, bool& first, bool& second) {
        const bool newFirst = flag(firstKey, first);
        const bool newSecond = flag(secondKey, second);
        if (newFirst == first && newSecond == second)
            return;
        first = newFirst;
        second = newSecond;
        writeIndex(indexOf(first, second), first, second);
        Q_EMIT filterOptionsChanged();
    };
    pair("showAccepted", "showMissed", m_options.showAccepted, m_options.showMissed);
    pair("showIncoming", "showOutgoing", m_options.showIncoming, m_options.showOutgoing);
    pair("showInternal", "showExternal", m_options.showInternal, m_options.showExternal);
    const std::pair<const char*, void (AbstractSqlJournal::*)(bool)> setters[] = {
        { "showCompletedElsewhere", &AbstractSqlJournal::setShowCompletedElsewhere },
        { "showFaxes", &AbstractSqlJournal::setShowFaxes },
        { "showSystemCalls", &AbstractSqlJournal::setShowSystemCalls },
        { "showTransfered", &AbstractSqlJournal::setShowTransfered },
        { "showVoicemails", &AbstractSqlJournal::setShowVoicemails },
        { "showWhatsAppMessages", &AbstractSqlJournal::setShowWhatsAppMessages },
    };
    for (const auto& [key, setter] : setters) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isUndefined())
            (this->*setter)(value.toBool());
    }
}

void AbstractSqlJournal::reset(bool resetUI)
{
    Q_EMIT resetQuery();
    Q_EMIT countChanged();
    Q_EMIT queryChanged(resetUI);
}

void AbstractSqlJournal::restartInvalidationTimer()
{
    m_invalidation.start();
}

} // namespace data::ui
