/*
 * Keeps the roster data shared by users, guests, doorbells and switches, and ties each entry to
 * its row in a list. Setters compare first, then store, then emit; those that also call
 * markRowChanged tell the list that the row needs refreshing. Dial and favorite requests go the
 * other way, from the entry to the list, with the row as its position.
 */
#include "data/roster/RosterItem.h"

#include "data/roster/RosterList.h"
#include "util/sql/SqlRecordValue.h"

#include <QLoggingCategory>
#include <QSqlRecord>

namespace data {

Q_LOGGING_CATEGORY(lcRosterItem, "data.RosterItem")

RosterItem::RosterItem(const QString& name)
    : RosterItem(name, Kind::Other)
{ }

// The username starts as the value passed in, which for a doorbell is its bare id, until
// setUsername or fromRecord replaces it.
RosterItem::RosterItem(const QString& name, Kind kind)
    : Contact(name)
    , m_username(name)
    , m_kind(kind)
{ }

RosterItem::~RosterItem() = default;

void RosterItem::setUsername(const QString& username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
}

void RosterItem::setBareJid(const QString& bareJid)
{
    if (m_bareJid == bareJid)
        return;
    m_bareJid = bareJid;
    // The address stands in for a missing name, and is set before the signal so that listeners
    // already find a name.
    if (name().isEmpty())
        setName(bareJid);
    emit bareJidChanged();
}

void RosterItem::setIsFavorite(bool isFavorite)
{
    if (m_isFavorite == isFavorite)
        return;
    m_isFavorite = isFavorite;
    emit isFavoriteChanged(isFavorite);
    markRowChanged();
}

void RosterItem::setIsHidden(bool isHidden)
{
    if (m_isHidden == isHidden)
        return;
    m_isHidden = isHidden;
    emit isHiddenChanged();
    markRowChanged();
}

void RosterItem::setUnreadMessages(int count)
{
    if (m_unreadMessages == count)
        return;
    m_unreadMessages = count;
    emit unreadMessagesChanged();
    markRowChanged();
}

void RosterItem::setUnreadCalls(int count)
{
    if (m_unreadCalls == count)
        return;
    m_unreadCalls = count;
    emit unreadCallsChanged();
}

void RosterItem::setLastActivity(const QDateTime& lastActivity)
{
    if (m_lastActivity == lastActivity)
        return;
    m_lastActivity = lastActivity;
    emit lastActivityChanged();
    markRowChanged();
}

void RosterItem::setEventTime(qint64 eventTime)
{
    if (m_eventTime == eventTime)
        return;
    m_eventTime = eventTime;
    emit eventTimeChanged();
}

void RosterItem::increaseEventTime(qint64 time)
{
    // Moves only forward: with 500 stored, 400 is ignored and 600 is taken. setEventTime itself
    // can also go back.
    if (time > m_eventTime)
        setEventTime(time);
}

void RosterItem::initRoleNames(const QSet<QString>& names)
{
    if (m_roleNames == names)
        return;
    m_roleNames = names;
    emit roleNamesChanged();
    markRowChanged();
}

void RosterItem::setListRow(roster::RosterList* list, int row)
{
    m_list = list;
    // The row is -1 whenever there is no list. The list must call this again when the entry moves,
    // since requests and row marks use the stored row.
    m_row = list ? row : -1;
}

void RosterItem::doDial()
{
    qCDebug(lcRosterItem) << "dial rosteritem:" << this << fullName();
    if (m_list)
        m_list->requestDial(this, m_row);
}

void RosterItem::toggleFavorite()
{
    // An entry outside a list ignores the request; the flag itself is not changed here.
    if (m_list)
        m_list->requestFavoriteToggle(this, m_row);
}

void RosterItem::notifyPresenceChanged()
{
    emit presenceChanged();
    markRowChanged();
}

void RosterItem::markRowChanged()
{
    // Entries not in a list have no row to mark, so setters work before insertion too.
    if (m_list)
        m_list->markChanged(m_row);
}

void RosterItem::fullNameUpdated()
{
    markRowChanged();
}

void RosterItem::fromRecord(const QSqlRecord& record)
{
    Contact::fromRecord(record);
    // Going through the setters means that reading a row again signals only the values that
    // differ.
    setIsFavorite(util::sqlRecordValue(record, QStringLiteral("favorite")).toBool());
    setUsername(util::sqlRecordValue(record, QStringLiteral("username")).toString());
    setName(util::sqlRecordValue(record, QStringLiteral("name")).toString());
    // In UTC, as the store's other readers of the column: the same moment, without a time-zone
    // lookup for every entry read.
    setLastActivity(QDateTime::fromMSecsSinceEpoch(
        util::sqlRecordValue(record, QStringLiteral("last_activity")).toLongLong(), Qt::UTC));
    setIsHidden(util::sqlRecordValue(record, QStringLiteral("hidden")).toBool());
    setEventTime(util::sqlRecordValue(record, QStringLiteral("event_time")).toLongLong());
}

} // namespace data
