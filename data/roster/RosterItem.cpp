#include "data/roster/RosterItem.h"

#include <QSqlRecord>

namespace data {

RosterItem::RosterItem(const QString& id)
    : Contact(id)
{ }

RosterItem::~RosterItem() = default;

void RosterItem::setBareJid(const QString& bareJid)
{
    if (m_bareJid != bareJid) {
        m_bareJid = bareJid;
        emit bareJidChanged();
    }
    if (name().isEmpty())
        setName(bareJid);
}

void RosterItem::setUsername(const QString& username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
}

void RosterItem::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    emit hiddenChanged();
}

void RosterItem::setLastActivity(const QDateTime& lastActivity)
{
    if (m_lastActivity == lastActivity)
        return;
    m_lastActivity = lastActivity;
    emit lastActivityChanged();
}

void RosterItem::setUnreadMessages(int count)
{
    m_unreadMessages = count;
    emit unreadMessagesChanged();
}

void RosterItem::fromRecord(const QSqlRecord& record)
{
    Contact::fromRecord(record);
    setFavorite(record.value(QStringLiteral("favorite")).toBool());
    setUsername(record.value(QStringLiteral("username")).toString());
    setLastActivity(
        QDateTime::fromMSecsSinceEpoch(record.value(QStringLiteral("last_activity")).toLongLong(), Qt::UTC));
    setHidden(record.value(QStringLiteral("hidden")).toBool());
    setEventTime(record.value(QStringLiteral("event_time")).toLongLong());
}

} // namespace data
