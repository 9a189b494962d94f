#pragma once

#include "data/roster/Contact.h"

#include <QMetaType>
#include <QSet>

namespace data::roster {
class RosterList;
} // namespace data::roster

namespace data {

// One entry of the user's contact list: a contact with its user name and bare JID, the favourite
// and hidden flags, unread counters, the time of its last activity and of its newest change event,
// and the roles (folders) it belongs to. Base of every kind of roster entry.
// (Bases named in full: the views' type descriptions know a base only by its full name.)
class RosterItem : public data::Contact
{
    Q_OBJECT
    Q_PROPERTY(QString username READ username NOTIFY usernameChanged)
    Q_PROPERTY(QString bareJid READ bareJid NOTIFY bareJidChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY isFavoriteChanged FINAL)
    Q_PROPERTY(bool isHidden READ isHidden NOTIFY isHiddenChanged FINAL)
    Q_PROPERTY(int unreadMessages READ unreadMessages NOTIFY unreadMessagesChanged FINAL)
    Q_PROPERTY(int unreadCalls READ unreadCalls NOTIFY unreadCallsChanged FINAL)
    Q_PROPERTY(QDateTime lastActivity READ lastActivity NOTIFY lastActivityChanged FINAL)
    Q_PROPERTY(int presence READ presence NOTIFY presenceChanged FINAL)

public:
    explicit RosterItem(const QString& name);
    ~RosterItem() override;

    QString username() const { return m_username; }
    QString bareJid() const { return m_bareJid; }
    bool isFavorite() const { return m_isFavorite; }
    bool isHidden() const { return m_isHidden; }
    int unreadMessages() const { return m_unreadMessages; }
    int unreadCalls() const { return m_unreadCalls; }
    qint64 eventTime() const { return m_eventTime; }
    QDateTime lastActivity() const { return m_lastActivity; }
    QSet<QString> roleNames() const { return m_roleNames; }

    void setUsername(const QString& username);
    // Also names the entry by its bare JID while it has no name.
    void setBareJid(const QString& bareJid);
    void setIsFavorite(bool isFavorite);
    void setIsHidden(bool isHidden);
    void setUnreadMessages(int count);
    void setUnreadCalls(int count);
    void setLastActivity(const QDateTime& lastActivity);
    void setEventTime(qint64 eventTime);
    // Raises the event time; an older or equal time is ignored.
    void increaseEventTime(qint64 time);
    // Replaces the roles; always notifies.
    void initRoleNames(const QSet<QString>& names);

    // 0 available, 1 away, 3 standby, 4 offline; below 2 counts as online. Entries without
    // presence are always 0.
    virtual int presence() const { return 0; }

    // Each true for an entry of the named class or of a class derived from it.
    bool isUser() const { return m_kind == Kind::User; }
    bool isTeam() const { return m_kind == Kind::Team; }
    bool isGroup() const { return m_kind == Kind::Group; }
    bool isPhonebookEntry() const { return m_kind == Kind::PhonebookEntry; }
    bool isDoorbell() const { return m_kind == Kind::Doorbell; }
    bool isAiAgent() const { return m_kind == Kind::AiAgent; }
    bool isExtensionSwitch() const { return m_kind == Kind::ExtensionSwitch; }

    void fromRecord(const QSqlRecord& record) override;

    // The list that shows the entry, as row `row`: set by the list when it adds the entry, cleared
    // (nullptr) when it lets it go. A change of what the list's rows show (name, favourite, hidden,
    // unread messages, last activity, presence, roles) marks the row changed there, and the
    // entry's requests below reach the list's handlers. The list is told directly rather than
    // through a connection per signal: with 10,000 entries those connections held 20 MiB.
    void setListRow(roster::RosterList* list, int row);
    roster::RosterList* list() const { return m_list; }
    int listRow() const { return m_row; }

    // Requests of the views: dial the entry; add it to the favourites or take it out. Each is
    // announced by the list that shows the entry; an entry outside a list asks no one.
    Q_INVOKABLE void doDial();
    Q_INVOKABLE void toggleFavorite();

protected:
    // The class whose kind test is true. The views test the kind of every row on each filter, so
    // each kind's constructor names it once rather than every test asking the meta-object system.
    enum class Kind : quint8 {
        Other,
        User,
        Team,
        Group,
        PhonebookEntry,
        Doorbell,
        AiAgent,
        ExtensionSwitch,
    };
    RosterItem(const QString& name, Kind kind);

    // Emits presenceChanged and marks the row changed: what a subclass calls when its presence
    // changes.
    void notifyPresenceChanged();
    void markRowChanged();
    void fullNameUpdated() override;

signals:
    void doChangeAvatar(const QByteArray& avatar);
    void isHiddenChanged();
    void isFavoriteChanged(bool isFavorite);
    void unreadMessagesChanged();
    void unreadCallsChanged();
    void lastActivityChanged();
    void usernameChanged();
    void bareJidChanged();
    void presenceChanged();
    void roleNamesChanged();
    void eventTimeChanged();

private:
    QString m_username;
    QString m_bareJid;
    Kind m_kind = Kind::Other;
    bool m_isFavorite = false;
    bool m_isHidden = false;
    int m_unreadMessages = 0;
    int m_unreadCalls = 0;
    qint64 m_eventTime = 0;
    QDateTime m_lastActivity;
    QSet<QString> m_roleNames;
    roster::RosterList* m_list = nullptr;
    int m_row = -1;
};

using RosterItemPtr = QSharedPointer<RosterItem>;

// Hands a roster entry to QML as a copyable value; the views reach the object through `item`.
class RosterItemQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::RosterItem* item READ item CONSTANT FINAL)

public:
    RosterItemQmlProxy() = default;
    explicit RosterItemQmlProxy(const QSharedPointer<RosterItem>& item)
        : m_item(item)
    { }
    RosterItem* item() const { return m_item.data(); }
    QSharedPointer<RosterItem> shared() const { return m_item; }

private:
    QSharedPointer<RosterItem> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::RosterItemQmlProxy)
Q_DECLARE_METATYPE(QSharedPointer<data::RosterItem>)
