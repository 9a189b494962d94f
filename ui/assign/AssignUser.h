#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {
class RosterItem;
}

namespace ui {

// One row of the user pick list: a PBX user, whether it already takes part (assigned) and
// whether the user ticked it to be added. Setters notify only on a change.
class AssignUser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fullNameChanged FINAL)
    Q_PROPERTY(QString bareJid READ bareJid NOTIFY bareJidChanged)
    Q_PROPERTY(bool assigned READ assigned WRITE setAssigned NOTIFY assignedChanged)
    Q_PROPERTY(bool shouldAdd READ shouldAdd WRITE setShouldAdd NOTIFY shouldAddChanged FINAL)
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY avatarIdChanged)

public:
    ~AssignUser() override;

    // The contact's name, full name, bare JID and avatar; neither assigned nor to be added.
    static QSharedPointer<AssignUser> newShared(const data::RosterItem& rosterItem);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString fullName() const { return m_fullName; }
    void setFullName(const QString& fullName);
    QString bareJid() const { return m_bareJid; }
    void setBareJid(const QString& bareJid);
    bool assigned() const { return m_assigned; }
    void setAssigned(bool assigned);
    bool shouldAdd() const { return m_shouldAdd; }
    void setShouldAdd(bool shouldAdd);
    QString avatarId() const { return m_avatarId; }
    void setAvatarId(const QString& avatarId);

Q_SIGNALS:
    void nameChanged();
    void fullNameChanged();
    void bareJidChanged();
    void assignedChanged();
    void shouldAddChanged();
    void avatarIdChanged();

private:
    AssignUser();

    QString m_name;
    QString m_fullName;
    QString m_bareJid;
    bool m_assigned = false;
    bool m_shouldAdd = false;
    QString m_avatarId;
};

using AssignUserPtr = QSharedPointer<AssignUser>;

// A row of the user pick list as the views hold it; `item` is the row.
class AssignUserQmlProxy
{
    Q_GADGET
    Q_PROPERTY(ui::AssignUser* item READ item CONSTANT FINAL)

public:
    AssignUserQmlProxy() = default;
    explicit AssignUserQmlProxy(const AssignUserPtr& user)
        : m_user(user)
    { }
    AssignUser* item() const { return m_user.data(); }
    AssignUserPtr shared() const { return m_user; }

private:
    AssignUserPtr m_user;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::AssignUserQmlProxy)
