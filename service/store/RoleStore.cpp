/*
 * Keeps the roles and their memberships, where a rosterrole row links a roster id to a role id.
 * The public writing methods raise m_revision first, so a failed attempt counts too, and then do
 * their work under one StoreTransaction that is committed after the last statement succeeded.
 * upsertRoles() and insertMembers() open no transaction themselves and rely on their caller's. For
 * reading, readRoleNamesByContact() walks the roster by name in parts and keeps its position and
 * results in the caller's RoleNamesReading.
 */
#include "service/store/RoleStore.h"

#include "data/roster/Role.h"
#include "service/store/StoreTransaction.h"

#include <limits>

namespace service::store {

namespace {

// The memberships with the names of their entries, walked from the roster's names: the index of
// the names holds every row's id, so the roster's wide rows (pictures among them) are not read.
QString rosterByName(const QString& where = QString())
{
    // SQLite does not reorder the tables of a CROSS JOIN, so roster stays the outer loop and the
    // rows of one entry come together. Entries without a role give no row. The where text has to
    // bring its own WHERE keyword.
    return QStringLiteral("roster CROSS JOIN rosterrole ON rosterrole.roster_id = roster.id "
                          "JOIN role ON role.id = rosterrole.role_id ")
        + where + QLatin1Char(';');
}

} // namespace

RoleStore::RoleStore() = default;

RoleStore::~RoleStore() = default;

void RoleStore::init() { }

// Replaces the members of the given roles: a role stored with A and B and written with B and C
// ends up with B and C. All roles are upserted and emptied first, then filled; a role with an
// empty member list stays empty.
bool RoleStore::writeRoles(const QList<QSharedPointer<data::Role>>& roles)
{
    ++m_revision;
    StoreTransaction transaction(db());
    if (!transaction.isActive() || !upsertRoles(roles))
        return false;
    for (const QSharedPointer<data::Role>& role : roles) {
        if (!insertMembers(role->id(), role->members()))
            return false;
    }
    return transaction.commit();
}

// The given roles lose their stored memberships as well, because upsertRoles() clears them. Roles
// outside the list are not touched.
bool RoleStore::writeRolesWithoutMembers(const QList<QSharedPointer<data::Role>>& roles)
{
    ++m_revision;
    StoreTransaction transaction(db());
    return transaction.isActive() && upsertRoles(roles) && transaction.commit();
}

// Adds to the stored members without clearing any. The role is given by id here, while addMember()
// and removeMember() take its name.
bool RoleStore::addRoleMembers(const QString& roleId, const QList<QString>& members)
{
    ++m_revision;
    StoreTransaction transaction(db());
    return transaction.isActive() && insertMembers(roleId, members) && transaction.commit();
}

bool RoleStore::upsertRoles(const QList<QSharedPointer<data::Role>>& roles)
{
    // A known id keeps its row and just gets the new name and display name. If the list holds an
    // id twice, the later item wins.
    QSqlQuery upsert = prepareQuery(QStringLiteral(
        "INSERT INTO role (id, name, display_name) VALUES (:id, :name, :displayName) "
        "ON CONFLICT(id) DO UPDATE SET name = excluded.name, display_name = excluded.display_name;"));
    QSqlQuery clearMembers = prepareQuery(QStringLiteral("DELETE FROM rosterrole WHERE role_id = :role_id;"));
    for (const QSharedPointer<data::Role>& role : roles) {
        upsert.bindValue(QStringLiteral(":id"), role->id());
        upsert.bindValue(QStringLiteral(":name"), role->name());
        upsert.bindValue(QStringLiteral(":displayName"), role->displayName());
        if (!execQuery(upsert))
            return false;
        clearMembers.bindValue(QStringLiteral(":role_id"), role->id());
        if (!execQuery(clearMembers))
            return false;
    }
    return true;
}

bool RoleStore::insertMembers(const QString& roleId, const QList<QString>& members)
{
    if (members.isEmpty())
        return true;
    // The roster id is looked up by name as the row is inserted, so the entries have to be in the
    // roster before their memberships are written.
    QSqlQuery insertMember
        = prepareQuery(QStringLiteral("INSERT INTO rosterrole (roster_id, role_id) VALUES "
                                      "((SELECT id FROM roster WHERE name = :contact_name), :role_id);"));
    // Bound once, as the value stays bound across executions; the loop changes the contact name
    // alone.
    insertMember.bindValue(QStringLiteral(":role_id"), roleId);
    for (const QString& member : members) {
        insertMember.bindValue(QStringLiteral(":contact_name"), member);
        if (!execQuery(insertMember))
            return false;
    }
    return true;
}

bool RoleStore::deleteRole(const QString& name)
{
    ++m_revision;
    StoreTransaction transaction(db());
    if (!transaction.isActive())
        return false;
    // Memberships go first: the subselect finds the role's id through its row, which the second
    // statement deletes.
    QSqlQuery members = prepareQuery(QStringLiteral(
        "DELETE FROM rosterrole WHERE role_id = (SELECT id FROM role WHERE name = :role_name);"));
    members.bindValue(QStringLiteral(":role_name"), name);
    if (!execQuery(members))
        return false;
    QSqlQuery role = prepareQuery(QStringLiteral("DELETE FROM role WHERE name = :role_name;"));
    role.bindValue(QStringLiteral(":role_name"), name);
    if (!execQuery(role))
        return false;
    return transaction.commit();
}

// The roles come without their members. A failed query gives an empty list, just as an empty table
// does.
QList<QSharedPointer<data::Role>> RoleStore::selectAllRoles()
{
    QList<QSharedPointer<data::Role>> roles;
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT id, name, display_name from role;"));
    if (!execQuery(query))
        return roles;
    while (query.next()) {
        QSharedPointer<data::Role> role(new data::Role());
        role->setId(query.value(QStringLiteral("id")).toString());
        role->setName(query.value(QStringLiteral("name")).toString());
        role->setDisplayName(query.value(QStringLiteral("display_name")).toString());
        roles.append(role);
    }
    return roles;
}

QStringList RoleStore::selectAllRoleNamesForContact(const QString& contactName)
{
    QStringList names;
    QSqlQuery query = prepareQuery(
        QStringLiteral("SELECT role.name FROM role JOIN rosterrole ON role.id = rosterrole.role_id "
                       "WHERE rosterrole.roster_id = (SELECT id FROM roster WHERE name = :contact_name);"));
    query.bindValue(QStringLiteral(":contact_name"), contactName);
    if (!execQuery(query))
        return names;
    while (query.next())
        names.append(query.value(QStringLiteral("name")).toString());
    return names;
}

QHash<QString, QSet<QString>> RoleStore::selectAllRoleNamesByContact()
{
    RoleNamesReading reading;
    // With the largest int as part size the first successful call reads everything and reaches the
    // end. A failed call stops the loop, and the result is then empty.
    while (!reading.atEnd() && readRoleNamesByContact(reading, std::numeric_limits<int>::max())) { }
    return std::move(reading.roles);
}

// Reads the next part and returns true on success, also when the end was already reached; callers
// repeat until atEnd(). A failed query returns before the reading is changed, so the same part can
// be asked for again.
bool RoleStore::readRoleNamesByContact(RoleNamesReading& reading, int entries)
{
    if (reading.m_end)
        return true;
    // The part goes from after the last name read (from the first name at the start) to the name
    // entries ahead; the last part has no end.
    const bool started = !reading.m_after.isEmpty();
    // With the names A to E and 2 entries per call, the parts end at B and D; the third call finds
    // no bound, reads E and finishes. The bound counts roster names, with or without roles, so a
    // part may add nothing.
    QString upto;
    if (entries < std::numeric_limits<int>::max()) {
        QSqlQuery bound = prepareQuery(started
                ? QStringLiteral(
                    "SELECT name FROM roster WHERE name > :after ORDER BY name LIMIT 1 OFFSET :ahead;")
                : QStringLiteral("SELECT name FROM roster ORDER BY name LIMIT 1 OFFSET :ahead;"));
        if (started)
            bound.bindValue(QStringLiteral(":after"), reading.m_after);
        // A size of zero or below is taken as 1, so that a call still moves on by one name.
        bound.bindValue(QStringLiteral(":ahead"), qMax(entries, 1) - 1);
        if (!execQuery(bound))
            return false;
        if (bound.next())
            upto = bound.value(0).toString();
    }
    QStringList conditions;
    if (started)
        conditions.append(QStringLiteral("roster.name > :after"));
    if (!upto.isEmpty())
        conditions.append(QStringLiteral("roster.name <= :upto"));
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT roster.name, role.name FROM ")
        + rosterByName(conditions.isEmpty()
                ? QString()
                : QStringLiteral("WHERE ") + conditions.join(QLatin1String(" AND "))));
    query.setForwardOnly(true);
    if (started)
        query.bindValue(QStringLiteral(":after"), reading.m_after);
    if (!upto.isEmpty())
        query.bindValue(QStringLiteral(":upto"), upto);
    if (!execQuery(query))
        return false;
    // Entries of the same roles share one set (a set of one name takes a kilobyte, and making a set
    // for each of 10,000 entries took longer than the reading). The rows come entry by entry, the
    // roster being the outer table of the join; an entry that came back later gets its roles added.
    QString entry;
    QStringList names;
    // Closes the group of one entry. Sorting and removing duplicates makes the key independent of
    // row order: "b, a, a" and "a, b" find the same shared set.
    const auto take = [&] {
        names.sort();
        names.removeDuplicates();
        auto known = reading.m_shared.constFind(names);
        if (known == reading.m_shared.cend())
            known = reading.m_shared.insert(names, QSet<QString>(names.cbegin(), names.cend()));
        QSet<QString>& set = reading.roles[entry];
        // Assigning shares the data with the set in m_shared. unite() detaches first, so adding
        // roles to one entry does not change the others that share it.
        if (set.isEmpty())
            set = *known;
        else
            set.unite(*known);
        names.clear();
    };
    while (query.next()) {
        QString name = query.value(0).toString();
        // The group has to be closed while entry still holds the previous name. For the rows x/r1,
        // x/r2, y/r1 the third row stores r1 and r2 for x. On the first row names is empty and
        // nothing is stored.
        if (name != entry && !names.isEmpty())
            take();
        entry = std::move(name);
        names.append(query.value(1).toString());
    }
    // No further row closes the last entry's group, so it is stored here.
    if (!names.isEmpty())
        take();
    // The position moves on after the whole part has been taken in. An empty upto means that no
    // bound was set, so this was the last part.
    reading.m_after = upto;
    reading.m_end = upto.isEmpty();
    return true;
}

// The set is empty for an unknown role, a role without members and a failed query alike.
QSet<QString> RoleStore::selectMemberNames(const QString& roleName)
{
    QSet<QString> members;
    QSqlQuery query = prepareQuery(
        QStringLiteral("SELECT roster.name FROM rosterrole JOIN roster ON roster.id = rosterrole.roster_id "
                       "WHERE rosterrole.role_id = (SELECT id FROM role WHERE name = :role_name);"));
    query.setForwardOnly(true);
    query.bindValue(QStringLiteral(":role_name"), roleName);
    if (!execQuery(query))
        return members;
    while (query.next())
        members.insert(query.value(0).toString());
    return members;
}

// folderName is matched against role.name. If either name is unknown, its subselect is NULL, the
// comparison is not true and no row is deleted.
void RoleStore::removeMember(const QString& folderName, const QString& memberName)
{
    ++m_revision;
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral(
        "DELETE FROM rosterrole WHERE roster_id = (SELECT id FROM roster WHERE name = :memberName) "
        "AND role_id = (SELECT id FROM role WHERE name = :folderName);"));
    query.bindValue(QStringLiteral(":memberName"), memberName);
    query.bindValue(QStringLiteral(":folderName"), folderName);
    if (execQuery(query))
        transaction.commit();
}

void RoleStore::addMember(const QString& folderName, const QString& memberName)
{
    ++m_revision;
    StoreTransaction transaction(db());
    QSqlQuery query = prepareQuery(QStringLiteral("INSERT INTO rosterrole (roster_id, role_id) VALUES "
                                                  "((SELECT id FROM roster WHERE name = :memberName), "
                                                  "(SELECT id FROM role WHERE name = :folderName));"));
    query.bindValue(QStringLiteral(":memberName"), memberName);
    query.bindValue(QStringLiteral(":folderName"), folderName);
    // The method returns nothing; a failed insert shows just in the commit being left out.
    if (execQuery(query))
        transaction.commit();
}

} // namespace service::store
