#pragma once

#include "data/roster/Contact.h"

namespace data {

// A contact of the roster, addressed by its bare JID.
// Minimal until the contacts subsystem lands: the bare JID and the user name.
class RosterItem : public Contact
{
    Q_OBJECT
    Q_PROPERTY(QString bareJid READ bareJid NOTIFY bareJidChanged)
    Q_PROPERTY(QString username READ username NOTIFY usernameChanged)

public:
    explicit RosterItem(const QString& id);
    ~RosterItem() override;

    QString bareJid() const { return m_bareJid; }
    // Also names the contact by its bare JID while it has no name.
    void setBareJid(const QString& bareJid);

    QString username() const { return m_username; }
    void setUsername(const QString& username);

    // Minimal until the contacts subsystem lands: the further fields the roster store keeps.
    bool isFavorite() const { return m_favorite; }
    void setFavorite(bool favorite) { m_favorite = favorite; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    QDateTime lastActivity() const { return m_lastActivity; }
    void setLastActivity(const QDateTime& lastActivity);
    qint64 eventTime() const { return m_eventTime; }
    void setEventTime(qint64 eventTime) { m_eventTime = eventTime; }
    int unreadMessages() const { return m_unreadMessages; }
    void setUnreadMessages(int count);

    virtual bool isUser() const { return false; }
    virtual bool isGroup() const { return false; }

    void fromRecord(const QSqlRecord& record) override;

signals:
    void bareJidChanged();
    void usernameChanged();
    void hiddenChanged();
    void lastActivityChanged();
    void unreadMessagesChanged();

private:
    QString m_bareJid;
    QString m_username;
    bool m_favorite = false;
    bool m_hidden = false;
    QDateTime m_lastActivity;
    qint64 m_eventTime = 0;
    int m_unreadMessages = 0;
};

} // namespace data
