#pragma once

#include "service/store/AbstractStore.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace data {
class Role;
}

namespace service::store {

// The roles of the PBX (table role) and which roster entries hold them (table rosterrole).
class RoleStore : public AbstractStore
{
    Q_OBJECT

public:
    RoleStore();
    ~RoleStore() override;

    void init() override;

    // Inserts or updates each role and replaces its memberships by its member list.
    bool writeRoles(const QList<QSharedPointer<data::Role>>& roles);
    // writeRoles in parts: each role without members (a role already stored loses its members),
    // then members of a role, given by their entries' names, in as many writes as needed.
    bool writeRolesWithoutMembers(const QList<QSharedPointer<data::Role>>& roles);
    bool addRoleMembers(const QString& roleId, const QList<QString>& members);
    bool deleteRole(const QString& name);
    // All stored roles, without members.
    QList<QSharedPointer<data::Role>> selectAllRoles();
    QStringList selectAllRoleNamesForContact(const QString& contactName);
    // The role names of every contact that has one, by contact name, in one statement.
    QHash<QString, QSet<QString>> selectAllRoleNamesByContact();
    // The same in parts, in the order of the entries' names: each reading adds the roles of the
    // next entries (at most the given number of entries, those without roles counted). False
    // when the store fails.
    class RoleNamesReading
    {
    public:
        QHash<QString, QSet<QString>> roles;
        bool atEnd() const { return m_end; }

    private:
        friend class RoleStore;
        QString m_after;
        bool m_end = false;
        // Entries of the same roles share one set, over all parts.
        QHash<QStringList, QSet<QString>> m_shared;
    };
    bool readRoleNamesByContact(RoleNamesReading& reading, int entries);
    // The names of a role's members.
    QSet<QString> selectMemberNames(const QString& roleName);
    void removeMember(const QString& folderName, const QString& memberName);
    void addMember(const QString& folderName, const QString& memberName);
    // Counts the writes of roles and memberships through this store: a reader that saw one
    // revision need not read the memberships again while it stays.
    quint64 revision() const { return m_revision; }

private:
    // The statements of the writes above, in the caller's transaction.
    bool upsertRoles(const QList<QSharedPointer<data::Role>>& roles);
    bool insertMembers(const QString& roleId, const QList<QString>& members);

    quint64 m_revision = 0;
};

} // namespace service::store
