#include "migration/step/Migrate_RemoveForeignKeyConstraints.h"

#include "util/ClientVersion.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QVersionNumber>

namespace qv::migration::step {

namespace {

MigrationStepResult run(QSqlDatabase& db, std::initializer_list<const char*> statements)
{
    for (const char* statement : statements) {
        if (!MigrationStepBase::execQuery(db, QString::fromLatin1(statement)))
            return StepFailure;
    }
    return StepSuccess;
}

// "internal" and "external" of an action from its stored mode.
void setModeFlags(QJsonObject& action, int mode)
{
    action.insert(QStringLiteral("internal"), mode == 1 || mode == 3 ? 1 : 0);
    action.insert(QStringLiteral("external"), mode == 2 || mode == 3 ? 1 : 0);
}

QJsonObject newAction(int type, const QString& name, int mode, qint64 timestamp, const QJsonObject& payload)
{
    QJsonObject action;
    action.insert(QStringLiteral("type"), type);
    action.insert(QStringLiteral("name"), name);
    setModeFlags(action, mode);
    action.insert(QStringLiteral("team"), 0);
    action.insert(QStringLiteral("callStateModeIdx"), 0);
    action.insert(QStringLiteral("enabled"), 1);
    action.insert(QStringLiteral("favorite"), 0);
    action.insert(QStringLiteral("timestamp"), timestamp);
    action.insert(QStringLiteral("action"), payload);
    return action;
}

} // namespace

MigrationStepResult Migrate_RemoveForeignKeyConstraints::migrate(MigrationContext& context)
{
    using Part = MigrationStepResult (*)(MigrationContext&);
    static const Part parts[] = {
        createTableSettings,
        createTableVersion,
        dropTables,
        createTableChatmarker,
        createTableChatmessage,
        createTableGroupparticipant,
        createTableRoster,
        createTableJournal,
        createTableRole,
        createTableRosterrole,
    };
    for (Part part : parts) {
        if (part(context) == StepFailure)
            return StepFailure;
    }
    return StepSuccess;
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableSettings(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("settings"))) {
        return run(context.db,
            { "CREATE TABLE settings ( key TEXT PRIMARY KEY, value TEXT, "
              "created INTEGER default (strftime('%s', 'now')), updated INTEGER );" });
    }

    // A database of an earlier client: convert its old settings.
    const QVersionNumber stored = util::clientVersionToQVersion(getValueAsString(context, "client~version"));
    if (!(stored > QVersionNumber(66, 1, 0)) && migratePolyHeadsets(context) == StepFailure)
        return StepFailure;
    if (migrateActions(context) == StepFailure)
        return StepFailure;
    return StepSuccess;
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableVersion(MigrationContext& context)
{
    if (tableExists(context.db, QLatin1String("version")))
        return StepSuccess;
    return run(context.db,
        { "CREATE TABLE version ( key INTEGER PRIMARY KEY, result INTEGER, "
          "tmstmp INTEGER default (strftime('%s', 'now')) );" });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::dropTables(MigrationContext& context)
{
    return run(context.db,
        {
            "DROP TABLE IF EXISTS chatmarker;",
            "DROP TABLE IF EXISTS chatmessage;",
            "DROP TABLE IF EXISTS groupparticipant;",
            "DROP TABLE IF EXISTS journal;",
            "DROP TABLE IF EXISTS role;",
            "DROP TABLE IF EXISTS roster;",
            "DROP TABLE IF EXISTS rosterrole;",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableChatmarker(MigrationContext& context)
{
    return run(context.db,
        {
            "CREATE TABLE chatmarker ( id INTEGER PRIMARY KEY, sender_id INTEGER NOT NULL, "
            "receiver_id INTEGER NOT NULL, displayed_event_id TEXT, seen_event_id TEXT, "
            "offline_seen_event_id TEXT, CONSTRAINT unique_receiver_id UNIQUE ( receiver_id, sender_id ) );",
            "CREATE INDEX Idx_chatmarker_sender_id ON chatmarker ( sender_id );",
            "CREATE INDEX Idx_chatmarker_receiver_id ON chatmarker ( receiver_id );",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableChatmessage(MigrationContext& context)
{
    return run(context.db,
        {
            "CREATE TABLE chatmessage ( id INTEGER PRIMARY KEY, event_id TEXT NOT NULL, "
            "sender_id INTEGER NOT NULL, receiver_id INTEGER NOT NULL, content TEXT NOT NULL, "
            "tmstmp INTEGER NOT NULL, type INTEGER, CONSTRAINT unique_event_id UNIQUE ( event_id ) );",
            "CREATE INDEX Idx_chatmessage_sender_id ON chatmessage ( sender_id );",
            "CREATE INDEX Idx_chatmessage_receiver_id ON chatmessage ( receiver_id );",
            "CREATE INDEX Idx_chatmessage_event_id ON chatmessage ( event_id );",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableGroupparticipant(
    MigrationContext& context)
{
    return run(context.db,
        {
            "CREATE TABLE groupparticipant ( id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
            "participant_id INTEGER NOT NULL, group_id INTEGER NOT NULL, pin TEXT, "
            "CONSTRAINT unique_id UNIQUE ( id ), "
            "CONSTRAINT unique_participant UNIQUE ( participant_id, group_id ) );",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableRoster(MigrationContext& context)
{
    return run(context.db,
        {
            "CREATE TABLE roster ( id INTEGER PRIMARY KEY, name TEXT NOT NULL, username TEXT NOT NULL, "
            "favorite INTEGER, display_name TEXT, update_tmstmp INTEGER default (strftime('%s', 'now')), "
            "avatar BLOB, user_state INTEGER, client_state INTEGER, phone_state INTEGER, location_name TEXT, "
            "extension TEXT, fax_number TEXT, mobile_number TEXT, home_number TEXT, email TEXT, "
            "status_text TEXT, has_mobile INTEGER, description TEXT, state TEXT, role TEXT, muted TEXT, "
            "group_type TEXT, group_uuid TEXT, group_pin TEXT, type INTEGER NOT NULL, hidden INTEGER default "
            "(0), "
            "tmstmp INTEGER default (strftime('%s', 'now')), expires_tmstmp INTEGER, doorbell_image_url "
            "TEXT, "
            "doorbell_video_url TEXT, doorbell_can_open_door BOOLEAN, switch_state BOOLEAN, redirection "
            "TEXT, "
            "activity_description TEXT, CONSTRAINT unique_name UNIQUE ( name ) );",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableJournal(MigrationContext& context)
{
    return run(context.db,
        {
            "CREATE TABLE journal ( name TEXT, source TEXT, target TEXT, time INTEGER, timeNanos INTEGER, "
            "inbound BOOLEAN, duration INTEGER, connected INTEGER, displayName TEXT, number TEXT, prefix "
            "TEXT, "
            "result INTEGER, resultDetails INTEGER, via INTEGER, viaDetails INTEGER, cce BOOLEAN, "
            "recordId TEXT, voicemailId TEXT, record TEXT, labels TEXT, "
            "CONSTRAINT Pk_journal_name PRIMARY KEY ( name ) );",
            "CREATE INDEX Idx_journal_event_id ON journal ( name );",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableRole(MigrationContext& context)
{
    return run(context.db,
        {
            "CREATE TABLE role ( id INTEGER NOT NULL, name TEXT, display_name TEXT, "
            "CONSTRAINT Pk_role_id PRIMARY KEY ( id ) );",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::createTableRosterrole(MigrationContext& context)
{
    return run(context.db,
        {
            "CREATE TABLE rosterrole ( roster_id INTEGER NOT NULL, role_id INTEGER NOT NULL, "
            "CONSTRAINT Pk_rosterole_roster_id_folder_id PRIMARY KEY ( roster_id, role_id ) );",
            "CREATE INDEX Idx_rosterrole_role_id ON rosterrole ( role_id );",
            "CREATE INDEX Idx_rosterrole_roster_id ON rosterrole ( roster_id );",
        });
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::migratePolyHeadsets(MigrationContext& context)
{
    QSqlQuery query(context.db);
    query.prepare(QStringLiteral("DELETE FROM settings WHERE key LIKE :key"));
    query.bindValue(QStringLiteral(":key"), QStringLiteral("headset~1151"));
    return execQuery(query) ? StepSuccess : StepFailure;
}

MigrationStepResult Migrate_RemoveForeignKeyConstraints::migrateActions(MigrationContext& context)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonObject actions;

    const QString appPath = getValueAsString(context, QStringLiteral("actions~appPath"));
    if (!appPath.isEmpty()) {
        QJsonObject payload;
        payload.insert(QStringLiteral("appPath"), appPath);
        payload.insert(QStringLiteral("appParameters"),
            getValueAsString(context, QStringLiteral("actions~appParameters")));
        actions.insert(QUuid::createUuid().toString(),
            newAction(0, appPath, getValueAsInt(context, QStringLiteral("actions~appMode")), now, payload));
    }

    const QString url = getValueAsString(context, QStringLiteral("actions~url"));
    if (!url.isEmpty()) {
        QJsonObject payload;
        payload.insert(QStringLiteral("url"), url);
        actions.insert(QUuid::createUuid().toString(),
            newAction(1, url, getValueAsInt(context, QStringLiteral("actions~urlMode")), now, payload));
    }

    if (actions.isEmpty())
        return StepNothingToDo;

    QSqlQuery insert(context.db);
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO settings(key, value) VALUES(:key, :value)"));
    insert.bindValue(QStringLiteral(":key"), QStringLiteral("client~actions"));
    insert.bindValue(QStringLiteral(":value"), QJsonDocument(actions).toJson(QJsonDocument::Indented));
    if (!execQuery(insert))
        return StepFailure;
    if (!execQuery(context.db, QStringLiteral("DELETE FROM settings WHERE key LIKE 'actions%';")))
        return StepFailure;
    return StepSuccess;
}

QString Migrate_RemoveForeignKeyConstraints::getValueAsString(MigrationContext& context, const QString& key)
{
    QSqlQuery query(context.db);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!execQuery(query) || !query.next())
        return {};
    return query.value(QStringLiteral("value")).toString();
}

int Migrate_RemoveForeignKeyConstraints::getValueAsInt(MigrationContext& context, const QString& key)
{
    return getValueAsString(context, key).toInt();
}

} // namespace qv::migration::step
