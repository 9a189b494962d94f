/*
 * Drives the migration manager against real SQLite files and checks the schema, the rows and the
 * version table it leaves behind. Each test gets a fresh database on the connection named
 * "migration"; many first replay the steps up to some version, or create old tables by hand,
 * before they run the manager. The outcome is then read back through the same connection or by the
 * separate sqlite3 program, which sees only what reached the file. The version table links the
 * parts: the replay records its steps there, the manager uses it to see which steps are still to
 * do, and the tests compare its rows with the list of known steps.
 */
#include "migration/MigrationManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using qv::migration::MigrationContext;
using qv::migration::MigrationManager;

namespace {

// Runs the sqlite3 program on the file and returns its output lines.
QStringList sqlite3(const QString& file, const QString& sql)
{
    // The arguments go to the program as a list and not through a shell, so the SQL needs no shell
    // quoting. The program has to be on the PATH.
    QProcess process;
    process.start(QStringLiteral("sqlite3"), { file, sql });
    // A program that cannot be started, runs longer than ten seconds or exits with an error is
    // only logged. The caller then compares whatever output there was, usually an empty list.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qWarning() << "sqlite3 failed:" << process.readAllStandardError();
    // The program prints one row per line with '|' between the columns, which is the form of the
    // expected lists below. Skipping empty parts removes the end after the last newline, but also
    // a row that consists of a single NULL or empty value.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// table|column|declared type|not null|default|primary key position, for the schema after every step.
const QStringList kColumns = {
    "chatmarker|id|INTEGER|0||1",
    "chatmarker|sender_id|INTEGER|1||0",
    "chatmarker|receiver_id|INTEGER|1||0",
    "chatmarker|displayed_event_id|TEXT|0||0",
    "chatmarker|seen_event_id|TEXT|0||0",
    "chatmarker|offline_seen_event_id|TEXT|0||0",
    "chatmessage|id|INTEGER|0||1",
    "chatmessage|event_id|TEXT|1||0",
    "chatmessage|sender_id|INTEGER|1||0",
    "chatmessage|receiver_id|INTEGER|1||0",
    "chatmessage|content|TEXT|1||0",
    "chatmessage|tmstmp|INTEGER|1||0",
    "chatmessage|type|INTEGER|0||0",
    "emojireaction|event_id|TEXT|1||1",
    "emojireaction|sender_id|INTEGER|1||0",
    "emojireaction|receiving_event_id|TEXT|1||0",
    "emojireaction|reaction|TEXT|1||0",
    "extensionswitch|name|TEXT|0||1",
    "extensionswitch|updated|INTEGER|0||0",
    "extensionswitch|state|BOOLEAN|0||0",
    "extensionswitch|source|TEXT|0||0",
    "extensionswitch|target|TEXT|0||0",
    "groupparticipant|id|INTEGER|0||1",
    "groupparticipant|name|TEXT|1||0",
    "groupparticipant|participant_id|INTEGER|1||0",
    "groupparticipant|group_id|INTEGER|1||0",
    "groupparticipant|pin|TEXT|0||0",
    "journal|name|TEXT|0||1",
    "journal|source|TEXT|0||0",
    "journal|target|TEXT|0||0",
    "journal|time|INTEGER|0||0",
    "journal|timeNanos|INTEGER|0||0",
    "journal|inbound|BOOLEAN|0||0",
    "journal|duration|INTEGER|0||0",
    "journal|connected|INTEGER|0||0",
    "journal|displayName|TEXT|0||0",
    "journal|number|TEXT|0||0",
    "journal|prefix|TEXT|0||0",
    "journal|result|INTEGER|0||0",
    "journal|resultDetails|INTEGER|0||0",
    "journal|via|INTEGER|0||0",
    "journal|viaDetails|INTEGER|0||0",
    "journal|cce|BOOLEAN|0||0",
    "journal|recordId|TEXT|0||0",
    "journal|voicemailId|TEXT|0||0",
    "journal|record|TEXT|0||0",
    "journal|labels|TEXT|0||0",
    "journal|handled|INTEGER|0||0",
    "journal|annotatable|BOOLEAN|0||0",
    "journal|transcriptionMode|INTEGER|0|0|0",
    "journal|annotations|TEXT|0||0",
    "role|id|INTEGER|1||1",
    "role|name|TEXT|0||0",
    "role|display_name|TEXT|0||0",
    "roster|id|INTEGER|0||1",
    "roster|name|TEXT|1||0",
    "roster|username|TEXT|1||0",
    "roster|favorite|INTEGER|0||0",
    "roster|display_name|TEXT|0||0",
    "roster|update_tmstmp|INTEGER|0|strftime('%s', 'now')|0",
    "roster|avatar|BLOB|0||0",
    "roster|client_state|INTEGER|0||0",
    "roster|phone_state|INTEGER|0||0",
    "roster|location_name|TEXT|0||0",
    "roster|extension|TEXT|0||0",
    "roster|fax_number|TEXT|0||0",
    "roster|mobile_number|TEXT|0||0",
    "roster|home_number|TEXT|0||0",
    "roster|email|TEXT|0||0",
    "roster|status_text|TEXT|0||0",
    "roster|has_mobile|INTEGER|0||0",
    "roster|description|TEXT|0||0",
    "roster|state|TEXT|0||0",
    "roster|role|TEXT|0||0",
    "roster|muted|TEXT|0||0",
    "roster|group_type|TEXT|0||0",
    "roster|group_uuid|TEXT|0||0",
    "roster|group_pin|TEXT|0||0",
    "roster|type|INTEGER|1||0",
    "roster|hidden|INTEGER|0|0|0",
    "roster|tmstmp|INTEGER|0|strftime('%s', 'now')|0",
    "roster|expires_tmstmp|INTEGER|0||0",
    "roster|doorbell_image_url|TEXT|0||0",
    "roster|doorbell_video_url|TEXT|0||0",
    "roster|doorbell_can_open_door|BOOLEAN|0||0",
    "roster|switch_state|BOOLEAN|0||0",
    "roster|redirection|TEXT|0||0",
    "roster|activity_description|TEXT|0||0",
    "roster|status_icon|INTEGER|0||0",
    "roster|status_color|INTEGER|0||0",
    "roster|profile_displayName|TEXT|0||0",
    "roster|publish_icon|TEXT|0||0",
    "roster|event_time|INTEGER|0|0|0",
    "roster|public_group_url|TEXT|0||0",
    "roster|has_waba|INTEGER|0|0|0",
    "rosterrole|roster_id|INTEGER|1||1",
    "rosterrole|role_id|INTEGER|1||2",
    "settings|key|TEXT|0||1",
    "settings|value|TEXT|0||0",
    "settings|created|INTEGER|0|strftime('%s', 'now')|0",
    "settings|updated|INTEGER|0||0",
    "version|key|INTEGER|0||1",
    "version|result|INTEGER|0||0",
    "version|tmstmp|INTEGER|0|strftime('%s', 'now')|0",
    "whatsapp|name|TEXT|1||1",
    "whatsapp|source|TEXT|1||0",
    "whatsapp|target|TEXT|1||0",
    "whatsapp|time|INTEGER|1||0",
    "whatsapp|timeNanos|INTEGER|1||0",
    "whatsapp|displayName|TEXT|0||0",
    "whatsapp|number|TEXT|1||0",
    "whatsapp|handled|INTEGER|1||0",
    "whatsapp|wamid|TEXT|1||0",
    "whatsapp|content|TEXT|0||0",
    "whatsapp|message|TEXT|0||0",
    "whatsapp|file|TEXT|0||0",
    "whatsapp|isErrorMsg|INTEGER|0||0",
    "whatsapp|lastHandled|TEXT|0||0",
    "whatsapp|hasNotes|INTEGER|1|0|0",
    "whatsapp|hasAnnotations|INTEGER|1|0|0",
    "whatsapp_newest|number|TEXT|1||1",
    "whatsapp_newest|target|TEXT|1||2",
    "whatsapp_newest|team|TEXT|1||0",
    "whatsapp_newest|id|INTEGER|1||0",
    "whatsapp_newest|note|INTEGER|1||0",
    "whatsapp_newest|tmstmp|INTEGER|0||0",
    "whatsapp_newest|name|TEXT|1||0",
    "whatsapp_text|name|TEXT|1||1",
    "whatsapp_text|text|TEXT|0||0",
};

// Named indexes: index|table|columns.
const QStringList kIndexes = {
    "Idx_chatmarker_receiver_id|chatmarker|receiver_id",
    "Idx_chatmarker_sender_id|chatmarker|sender_id",
    "Idx_chatmessage_event_id|chatmessage|event_id",
    "Idx_chatmessage_receiver_id|chatmessage|receiver_id",
    "Idx_chatmessage_sender_id|chatmessage|sender_id",
    "Idx_emojireaction_receiving_event_id|emojireaction|receiving_event_id",
    "Idx_journal_event_id|journal|name",
    "Idx_rosterrole_role_id|rosterrole|role_id",
    "Idx_rosterrole_roster_id|rosterrole|roster_id",
    "Idx_whatsapp_conversation|whatsapp|number,target,time,timeNanos",
    "Idx_whatsapp_items|whatsapp|number",
    "Idx_whatsapp_name|whatsapp|name",
    "Idx_whatsapp_notes|whatsapp|number",
};

// Unique constraints other than the primary keys: table|columns.
const QStringList kUniques = {
    "chatmarker|receiver_id,sender_id",
    "chatmessage|event_id",
    "emojireaction|sender_id,receiving_event_id,reaction",
    "groupparticipant|id",
    "groupparticipant|participant_id,group_id",
    "roster|name",
};

// The steps in ascending order. The tests also use the length of this list, 18, as the number of
// rows that a complete run leaves in the version table, so a new step needs its number here.
const QList<unsigned> kSteps
    = { 200, 220, 230, 240, 250, 260, 280, 290, 300, 310, 320, 330, 340, 360, 370, 380, 390, 400 };

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot with a partner ending in
// _data runs once per row of that partner, and init() and cleanup() surround each of these runs,
// so no row sees the database of another.
class TestMigrationManager : public QObject
{
    Q_OBJECT

private:
    // One directory serves all tests of the run and is deleted with this object. The tests keep
    // apart by the file names they use in it.
    QTemporaryDir m_dir;
    // Path of the current test's database, set by init(). The sqlite3 program opens this path
    // directly, while db() reaches the same file through Qt.
    QString m_file;

    // The client database of a test: a named connection, as the store service opens it.
    QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("migration"), false); }

    // Logs the statement and the database error, then reports failure by its return value, so
    // calls belong inside QVERIFY to stop the test.
    bool exec(const QString& sql)
    {
        QSqlQuery query(db());
        if (!query.exec(sql)) {
            qWarning() << sql << query.lastError();
            return false;
        }
        return true;
    }

    // Returns the first column of the first row. No row and a failed query both give an invalid
    // QVariant, for which isNull() is true and toInt() is 0.
    QVariant scalar(const QString& sql)
    {
        QSqlQuery query(db());
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    // Runs the steps up to and including lastStep the way the manager does, to build
    // the database that an older client left behind.
    void migrateUpTo(unsigned lastStep)
    {
        // One context is handed to all steps of the replay, so a step can find there what an
        // earlier one left.
        MigrationContext context { db() };
        for (const auto& [version, step] : MigrationManager::migrationSteps()) {
            // Leaving at the first higher number relies on migrationSteps() being in ascending
            // order. With lastStep 250 the steps 200, 220, 230, 240 and 250 run.
            if (version > lastStep)
                break;
            const auto result = step(context);
            // Only StepFailure stops the replay. A step that found nothing to do is accepted, and
            // its result is recorded as it is.
            QVERIFY2(result != qv::migration::StepFailure, qPrintable(QString::number(version)));
            // Without this row the manager would take the step for undone and run it again over
            // the rows a test has stored since.
            MigrationManager::addVersionTableEntry(db(), version, result, 1);
        }
    }

    // Runs the manager and returns the result carried by its finished signal. The spy has to be
    // connected before doMigration(), and the signal has to arrive before that call returns,
    // because nothing here waits in an event loop.
    MigrationManager::MigrationResult migrate(MigrationManager& manager)
    {
        QSignalSpy spy(&manager, &MigrationManager::finished);
        manager.doMigration(db());
        // No signal, or more than one, is turned into AlreadyMigrated. The tests expect Success or
        // Failure, so either case fails their comparison.
        if (spy.size() != 1)
            return MigrationManager::AlreadyMigrated;
        return spy.first().first().value<MigrationManager::MigrationResult>();
    }

    // Uses a new manager for each call, so two calls in a row share nothing but the database.
    // Tests that need the manager afterwards, for a retry or its error code, pass their own.
    MigrationManager::MigrationResult migrate()
    {
        MigrationManager manager;
        return migrate(manager);
    }

    // Maps each recorded step to its result: 0 for done, 1 for failed, 2 for nothing to do. A key
    // that is stored twice keeps the row read last. As value() also gives 0 for a missing step,
    // tests pair it with contains() or a check of the size.
    QMap<unsigned, int> versionRows()
    {
        QMap<unsigned, int> rows;
        QSqlQuery query(db());
        query.exec(QStringLiteral("SELECT key, result FROM version"));
        while (query.next())
            rows.insert(query.value(0).toUInt(), query.value(1).toInt());
        return rows;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("client-%1.db").arg(QTest::currentTestFunction()));
        // All data rows of a test function share one file name, so the file of the previous row
        // has to go before a new database is opened.
        QFile::remove(m_file);
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("migration"));
        // Connect options take effect only when set before open(). The short timeout of 100 ms
        // lets the test with a locked database fail quickly instead of waiting out the driver's
        // longer default.
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        database.setDatabaseName(m_file);
        QVERIFY(database.open());
    }

    void cleanup()
    {
        // The temporary handle from db() is gone at the end of this statement. removeDatabase()
        // needs that, since Qt warns about a connection that is still in use when a handle to it
        // is alive.
        db().close();
        QSqlDatabase::removeDatabase(QStringLiteral("migration"));
    }

    void newDatabaseGetsTheWholeSchema()
    {
        QCOMPARE(migrate(), MigrationManager::Success);
        // The checks that follow read the file from another process, so the connection is closed
        // first and cannot hold a lock or unwritten pages.
        db().close();

        // SQLite's own tables would be listed as well: a column declared AUTOINCREMENT, for
        // instance, would add sqlite_sequence and break the comparison.
        const QStringList tables
            = sqlite3(m_file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
        QCOMPARE(tables,
            QStringList({ "chatmarker", "chatmessage", "emojireaction", "extensionswitch", "groupparticipant",
                "journal", "role", "roster", "rosterrole", "settings", "version", "whatsapp",
                "whatsapp_newest", "whatsapp_text" }));
        // Tables are sorted by name but columns by their position, so the order in which steps add
        // columns is part of the check. The word notnull is quoted because it is an SQLite
        // keyword. The last field is the place in the primary key, counted from 1:
        // "whatsapp_newest|target|TEXT|1||2" is a NOT NULL column without default and the second
        // key column.
        QCOMPARE(sqlite3(m_file,
                     "SELECT m.name, p.name, p.type, p.\"notnull\", p.dflt_value, p.pk "
                     "FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' "
                     "ORDER BY m.name, p.cid;"),
            kColumns);
        // Indexes that SQLite creates itself for primary keys and unique constraints have no SQL
        // text, so the condition on m.sql leaves just those made with CREATE INDEX.
        QCOMPARE(sqlite3(m_file,
                     "SELECT m.name, m.tbl_name, (SELECT group_concat(name) FROM pragma_index_info(m.name)) "
                     "FROM sqlite_master m WHERE m.type = 'index' AND m.sql IS NOT NULL ORDER BY m.name;"),
            kIndexes);
        // Origin 'u' marks an index that comes from a UNIQUE constraint. The inner query sorts by
        // seqno so that the columns appear in the order of the constraint. The second sort term
        // orders several constraints of one table, such as "id" before "participant_id,group_id"
        // for groupparticipant.
        QCOMPARE(sqlite3(m_file,
                     "SELECT m.name, (SELECT group_concat(name) FROM "
                     "  (SELECT name FROM pragma_index_info(l.name) ORDER BY seqno)) "
                     "FROM sqlite_master m, pragma_index_list(m.name) l "
                     "WHERE m.type = 'table' AND l.origin = 'u' ORDER BY m.name, 2;"),
            kUniques);
        QVERIFY(sqlite3(m_file, "SELECT count(*) FROM pragma_foreign_key_list('roster');")
            == QStringList { "0" });

        // Every step is recorded once; only the Outlook step found nothing to do.
        QStringList expectedVersions;
        for (unsigned step : kSteps)
            expectedVersions << QStringLiteral("%1|%2").arg(step).arg(step == 230 ? 2 : 0);
        QCOMPARE(sqlite3(m_file, "SELECT key, result FROM version ORDER BY key;"), expectedVersions);
        // The time is stored in seconds. A missing row gives an empty string, thus 0, which is far
        // outside the 60 seconds allowed.
        const qint64 vacuumed = sqlite3(m_file, "SELECT value FROM settings WHERE key = 'client~lastVacuum';")
                                    .value(0)
                                    .toLongLong();
        QVERIFY(qAbs(vacuumed - QDateTime::currentSecsSinceEpoch()) < 60);
    }

    // The manager works on the database it is handed alone. A default connection that someone else
    // opened on another file, whose table "version" says every step is done, is neither read nor
    // written.
    void defaultConnectionIsLeftAlone()
    {
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere.db"));
        QFile::remove(elsewhere);
        // The guard also runs when a QVERIFY returns early, so the default connection never
        // reaches the next test. It is declared outside the block below so that the handle and the
        // query in there are destroyed before the connection is removed.
        const auto removeDefault = qScopeGuard([] {
            // The argument false keeps database() from opening the connection just to close it.
            QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
            QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
        });
        {
            // Without a connection name this becomes the default connection, the one that a
            // QSqlQuery created without a database would use.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            other.setDatabaseName(elsewhere);
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(
                query.exec("CREATE TABLE version (key INTEGER PRIMARY KEY, result INTEGER, tmstmp INTEGER)"));
            QVERIFY(query.exec("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT, updated INTEGER)"));
            // Each step is entered with time stamp 1. Had the manager read this table it would
            // have skipped all steps, and had it written here the count or the highest time stamp
            // would change.
            for (unsigned step : kSteps)
                QVERIFY(query.exec(QStringLiteral("INSERT INTO version VALUES (%1, 0, 1)").arg(step)));
        }

        QCOMPARE(migrate(), MigrationManager::Success);
        QCOMPARE(versionRows().size(), kSteps.size());
        QVERIFY(db().tables().contains("journal"));
        QCOMPARE(sqlite3(elsewhere, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"),
            QStringList({ "settings", "version" }));
        // The expected line is "18|1": still one row per step, and none with a newer time stamp.
        QCOMPARE(sqlite3(elsewhere, "SELECT count(*), max(tmstmp) FROM version;"),
            QStringList { QStringLiteral("%1|1").arg(kSteps.size()) });
        QCOMPARE(sqlite3(elsewhere, "SELECT count(*) FROM settings;"), QStringList { "0" });
    }

    void migratedDatabaseRunsNoStep()
    {
        QCOMPARE(migrate(), MigrationManager::Success);
        // This row shows whether the tables were rebuilt: a second run of step 200 would drop them
        // and the row with them.
        QVERIFY(exec("INSERT INTO roster (name, username, type) VALUES ('users/user-1', 'anna', 0)"));
        // The value 5 is a time long past, so the next run has to vacuum and store a new time even
        // though no step is left.
        QVERIFY(exec("UPDATE settings SET value = 5 WHERE key = 'client~lastVacuum'"));
        const auto before = versionRows();

        // A run without open steps still emits finished with Success, and the version rows stay as
        // they were.
        QCOMPARE(migrate(), MigrationManager::Success);
        QCOMPARE(versionRows(), before);
        QCOMPARE(scalar("SELECT count(*) FROM roster").toInt(), 1);
        QVERIFY(scalar("SELECT value FROM settings WHERE key = 'client~lastVacuum'").toLongLong() > 5);
    }

    // Databases of older clients: run the steps up to a version, store rows, then migrate the rest.
    void olderDatabaseKeepsItsRows_data()
    {
        // Each row gives the step to stop at, statements that fit the schema of that step, a query
        // for the migrated file and the text sqlite3 prints for it, with '|' between columns.
        QTest::addColumn<unsigned>("lastStep");
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");

        // The row is stored with user_state, a column the final schema no longer has, so it must
        // survive that column's removal. The columns it did not set end as 0, 0 and NULL, the last
        // one shown as 1 by IS NULL.
        QTest::newRow("roster rows keep their values")
            << 200u
            << QStringList { "INSERT INTO roster (name, username, type, user_state, display_name) "
                             "VALUES ('users/user-7', 'bob', 0, 3, 'Bob')" }
            << "SELECT name, username, display_name, event_time, has_waba, public_group_url IS NULL FROM "
               "roster"
            << "users/user-7|bob|Bob|0|0|1";
        // Three entries become two folders, because the number 3 is no string and is left out. "a"
        // becomes the first folder with a numbered name, and "b" is found as the entryId of the
        // second. The storeId prints as nothing, hence the '|' at the end.
        QTest::newRow("outlook folder ids become folders")
            << 200u
            << QStringList { R"(INSERT INTO settings (key, value) VALUES ('outlook~folderids', '["a","b",3]'))" }
            << "SELECT json_extract(value, '$[0].displayName'), json_extract(value, '$[1].entryId'), "
               "json_array_length(value), json_extract(value, '$[0].storeId') FROM settings "
               "WHERE key = 'outlook~folders'"
            << "Migrated Outlook Folder 1|b|2|";
        QTest::newRow("audio configuration is dropped")
            << 230u << QStringList { "INSERT INTO settings (key, value) VALUES ('client~audioDevices', 'x')" }
            << "SELECT count(*) FROM settings WHERE key = 'client~audioDevices'"
            << "0";
        // The handled column has no default in the final schema, so the 1 must be written by a
        // step. The 0 of transcriptionMode matches that column's default.
        QTest::newRow("journal entries get handled marks")
            << 240u << QStringList { "INSERT INTO journal (name, time) VALUES ('j1', 100)" }
            << "SELECT name, handled, annotatable, transcriptionMode, annotations IS NULL FROM journal"
            << "j1|1|0|0|1";
        // For j1 the mark 1 is replaced by a time ten above the entry's own, 100 + 10 = 110. j2
        // has the same time and mark but is not annotatable, so it keeps 1.
        QTest::newRow("annotatable handled entries get a handled time")
            << 320u
            << QStringList { "INSERT INTO journal (name, time, handled, annotatable) VALUES ('j1', 100, 1, "
                             "1)",
                   "INSERT INTO journal (name, time, handled, annotatable) VALUES ('j2', 100, 1, 0)" }
            << "SELECT group_concat(name || '=' || handled) FROM journal"
            << "j1=110,j2=1";
        // An array of labels becomes one object keyed by each label's "dn", which then disappears
        // from the label itself. Fields that a label lacks are written as null, as t, v and val
        // are for "B". NULL and an empty array both become {}.
        QTest::newRow("labels become objects")
            << 330u
            << QStringList {
                   "INSERT INTO journal (name, labels) VALUES ('null', NULL)",
                   "INSERT INTO journal (name, labels) VALUES ('empty', '[]')",
                   R"(INSERT INTO journal (name, labels) VALUES ('two', '[{"dn":"A","n":"x","t":1,"v":2,"val":"y"},{"dn":"B","n":"z"}]'))",
               }
            << "SELECT group_concat(name || '=' || labels, ' ') FROM journal"
            << R"(null={} empty={} two={"A":{"n":"x","t":1,"v":2,"val":"y"},"B":{"n":"z","t":null,"v":null,"val":null}})";
        // Rows whose labels cannot be read stay as they are; the rows around them are migrated.
        QTest::newRow("unreadable labels stay")
            << 330u
            << QStringList {
                   "INSERT INTO journal (name, labels) VALUES ('a', '[{\"dn\":\"A\"}]')",
                   "INSERT INTO journal (name, labels) VALUES ('b', '')",
                   "INSERT INTO journal (name, labels) VALUES ('c', 'no json')",
                   "INSERT INTO journal (name, labels) VALUES ('d', '[{\"n\":\"nameless\"}]')",
                   "INSERT INTO journal (name, labels) VALUES ('e', '[\"text\", 3]')",
                   "INSERT INTO journal (name, labels) VALUES ('f', '{\"A\":{}}')",
                   "INSERT INTO journal (name, labels) VALUES ('g', NULL)",
               }
            << "SELECT group_concat(name || '=' || labels, ' ') FROM journal"
            << R"(a={"A":{"n":null,"t":null,"v":null,"val":null}} b= c=no json d=[{"n":"nameless"}] e=["text", 3] f={"A":{}} g={})";
        // The time stamp joins seconds and nanoseconds into milliseconds: 1000 * 1000 + 250000000
        // / 1000000 = 1000250. t1 gets a record despite its empty text, as its result is 2, while
        // t2 with result 0 and no text gets none. t3 shows that missing time and record become 0
        // and "", and that notes already in the annotations stay.
        QTest::newRow("transcriptions move into annotations")
            << 360u
            << QStringList {
                   "INSERT INTO journal (name, time, timeNanos, record, transcriptionResult, transcription) "
                   "VALUES ('t1', 1000, 250000000, 'rec', 2, '')",
                   "INSERT INTO journal (name, transcriptionResult, transcription) VALUES ('t2', 0, '')",
                   "INSERT INTO journal (name, transcriptionResult, transcription, annotations) "
                   R"(VALUES ('t3', 1, 'hello', '{"notes":"keep"}'))",
               }
            << "SELECT group_concat(name || '=' || coalesce(json_extract(annotations, '$.transcriptionRecords[0]'), "
               "'-') || '/' || coalesce(json_extract(annotations, '$.notes'), '-'), ' ') FROM journal"
            << R"(t1={"record":"rec","segmentIndex":0,"timeStamp":1000250,"transcription":"","transcriptionResult":2,"type":1}/- )"
               R"(t2=-/- t3={"record":"","segmentIndex":0,"timeStamp":0,"transcription":"hello","transcriptionResult":1,"type":1}/keep)";
        // The fields a conversation shows get columns of their own; every content stays as it was.
        QTest::newRow("whatsapp fields get columns")
            << 390u
            << QStringList {
                   "INSERT INTO whatsapp (name, source, target, time, timeNanos, number, handled, wamid, "
                   R"(content) VALUES ('a', 's', 't', 1, 0, '+1', 0, 'w', '{"msg":"hi","file":{"displayName":)"
                   R"("x.pdf"},"isErrorMsg":1,"notes":[{"message":"n"}],"annotations":[{"message":"old",)"
                   R"("timestamp":1},{"message":"new","timestamp":2}]}'))",
                   "INSERT INTO whatsapp (name, source, target, time, timeNanos, number, handled, wamid, "
                   R"(content) VALUES ('b', 's', 't', 2, 0, '+1', 0, 'w', '{"msg":"plain","notes":[]}'))",
                   "INSERT INTO whatsapp (name, source, target, time, timeNanos, number, handled, wamid, "
                   "content) VALUES ('c', 's', 't', 3, 0, '+1', 0, 'w', 'not json')",
                   "INSERT INTO whatsapp (name, source, target, time, timeNanos, number, handled, wamid, "
                   "content) VALUES ('d', 's', 't', 4, 0, '+1', 0, 'w', NULL)",
               }
            << "SELECT group_concat(f, ' ') FROM (SELECT name || '=' || coalesce(message, '-') || '|' || "
               "coalesce(file, '-') || '|' || coalesce(isErrorMsg, '-') || '|' || coalesce(lastHandled, '-') "
               "|| '|' || hasNotes || '|' || hasAnnotations || '|' || coalesce(content, '-') AS f FROM "
               "whatsapp ORDER BY name)"
            << R"(a=hi|{"displayName":"x.pdf"}|1|new|1|1|{"msg":"hi","file":{"displayName":"x.pdf"},"isErrorMsg":1,)"
               R"("notes":[{"message":"n"}],"annotations":[{"message":"old","timestamp":1},{"message":"new",)"
               R"("timestamp":2}]} b=plain|-|-|-|1|0|{"msg":"plain","notes":[]} c=-|-|-|-|0|0|not json )"
               R"(d=-|-|-|-|0|0|-)";
    }

    void olderDatabaseKeepsItsRows()
    {
        QFETCH(unsigned, lastStep);
        QFETCH(QStringList, fixture);
        QFETCH(QString, check);
        QFETCH(QString, expected);

        // The steps come before the fixture because its statements use tables and columns as they
        // are at that version, some of which later steps remove.
        migrateUpTo(lastStep);
        for (const QString& statement : std::as_const(fixture))
            QVERIFY(exec(statement));

        // The manager finds the replayed steps in the version table and goes on with the first one
        // after lastStep.
        QCOMPARE(migrate(), MigrationManager::Success);
        db().close();
        QCOMPARE(sqlite3(m_file, check).join(QLatin1Char('\n')), expected);
        // Whatever the starting point, the schema ends the same.
        QCOMPARE(sqlite3(m_file,
                     "SELECT m.name, p.name, p.type, p.\"notnull\", p.dflt_value, p.pk "
                     "FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' "
                     "ORDER BY m.name, p.cid;"),
            kColumns);
    }

    // An earlier client's settings table with the old single actions.
    void oldActionsBecomeActionList_data()
    {
        // The settings column holds value tuples that the test appends to an INSERT. The expected
        // actions are listed by ascending type, without their time stamp, which differs in each
        // run.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QList<QVariantMap>>("expected");

        // Builds the action expected for an application, type 0, named after its path. Only the
        // internal and external flags vary with the old mode.
        const auto app = [](int internal, int external) {
            return QVariantMap { { "type", 0 }, { "name", "/usr/bin/app" }, { "internal", internal },
                { "external", external }, { "team", 0 }, { "callStateModeIdx", 0 }, { "enabled", 1 },
                { "favorite", 0 },
                { "action", QVariantMap { { "appPath", "/usr/bin/app" }, { "appParameters", "-x" } } } };
        };
        // The counterpart for a URL, type 1. The URL serves as the name and is also the only entry
        // of the nested action.
        const auto url = [](int internal, int external) {
            return QVariantMap { { "type", 1 }, { "name", "https://x.test/?n=%N" }, { "internal", internal },
                { "external", external }, { "team", 0 }, { "callStateModeIdx", 0 }, { "enabled", 1 },
                { "favorite", 0 }, { "action", QVariantMap { { "url", "https://x.test/?n=%N" } } } };
        };
        const QStringList appRows
            = { "('actions~appPath', '/usr/bin/app')", "('actions~appParameters', '-x')" };

        // Mode 2 sets external alone, mode 1 internal alone and mode 3 both. The empty URL in this
        // row must not produce a second action.
        QTest::newRow("app mode 2") << (appRows
            + QStringList { "('actions~appMode', 2)", "('actions~url', '')" })
                                    << QList<QVariantMap> { app(0, 1) };
        QTest::newRow("app mode 1") << (appRows + QStringList { "('actions~appMode', 1)" })
                                    << QList<QVariantMap> { app(1, 0) };
        QTest::newRow("app without mode") << appRows << QList<QVariantMap> { app(0, 0) };
        QTest::newRow("url mode 3") << QStringList { "('actions~url', 'https://x.test/?n=%N')",
            "('actions~urlMode', 3)" }
                                    << QList<QVariantMap> { url(1, 1) };
        // An unknown mode sets neither flag. It is not read bit by bit, or 7 would set both as 3
        // does.
        QTest::newRow("url mode 7") << QStringList { "('actions~url', 'https://x.test/?n=%N')",
            "('actions~urlMode', 7)" }
                                    << QList<QVariantMap> { url(0, 0) };
        // The URL has no mode here, so its flags are 0 whatever the mode of the application is.
        QTest::newRow("both") << (appRows
            + QStringList { "('actions~appMode', 3)", "('actions~url', 'https://x.test/?n=%N')" })
                              << QList<QVariantMap> { app(1, 1), url(0, 0) };
        QTest::newRow("none") << QStringList { "('actions~url', '')" } << QList<QVariantMap> {};
    }

    void oldActionsBecomeActionList()
    {
        QFETCH(QStringList, settings);
        QFETCH(QList<QVariantMap>, expected);

        // There is no version table, so all steps run, beginning with 200. Settings have to
        // survive that step, because the old actions are read from them.
        QVERIFY(exec(
            "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT, created INTEGER, updated INTEGER)"));
        for (const QString& row : std::as_const(settings))
            QVERIFY(exec("INSERT INTO settings (key, value) VALUES " + row));
        // A roster table in a shape unlike the later one. It has to be replaced and not kept, so
        // its row is expected to be gone after the migration.
        QVERIFY(exec("CREATE TABLE roster (id INTEGER PRIMARY KEY, name TEXT)"));
        QVERIFY(exec("INSERT INTO roster (name) VALUES ('gone')"));

        QCOMPARE(migrate(), MigrationManager::Success);

        // The old rows go once they were converted; with nothing to convert they stay.
        QCOMPARE(scalar("SELECT count(*) FROM settings WHERE key LIKE 'actions%'").toInt(),
            expected.isEmpty() ? settings.size() : 0);
        QCOMPARE(scalar("SELECT count(*) FROM roster").toInt(), 0);
        // A missing row gives an empty byte array and thus an empty object, which is what the case
        // "none" expects.
        const QJsonObject actions = QJsonDocument::fromJson(
            scalar("SELECT value FROM settings WHERE key = 'client~actions'").toByteArray())
                                        .object();
        QCOMPARE(actions.size(), expected.size());
        QList<QVariantMap> stored;
        // The form QUuid::toString() gives by default: lower-case hex digits in braces.
        static const QRegularExpression braced(
            "^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");
        for (auto it = actions.begin(); it != actions.end(); ++it) {
            QVERIFY2(braced.match(it.key()).hasMatch(), qPrintable(it.key()));
            QVariantMap action = it.value().toObject().toVariantMap();
            // take() also removes the time stamp from the map, so that the remaining fields can be
            // compared exactly. It is in milliseconds, which makes 60000 one minute.
            QVERIFY(
                qAbs(action.take("timestamp").toLongLong() - QDateTime::currentMSecsSinceEpoch()) < 60000);
            stored.append(action);
        }
        // A QJsonObject is iterated in the order of its keys, and these are generated identifiers,
        // so the order of the actions is unpredictable. The type settles it, as no case has two
        // actions of the same type.
        std::sort(stored.begin(), stored.end(),
            [](const QVariantMap& a, const QVariantMap& b) { return a["type"].toInt() < b["type"].toInt(); });
        QCOMPARE(stored, expected);
    }

    void oldPolyHeadsetRows_data()
    {
        QTest::addColumn<QString>("storedVersion");
        QTest::addColumn<bool>("kept");
        // The limit lies between 66.R0 and 66.R1. The number before the dot counts first: 65.R100
        // is older despite its 100, and 67.D1 is newer although its letter differs.
        QTest::newRow("65.R100") << "65.R100" << false;
        QTest::newRow("66.R0") << "66.R0" << false;
        QTest::newRow("none") << "" << false;
        QTest::newRow("66.R1") << "66.R1" << true;
        QTest::newRow("67.D1") << "67.D1" << true;
    }

    void oldPolyHeadsetRows()
    {
        QFETCH(QString, storedVersion);
        QFETCH(bool, kept);
        QVERIFY(exec(
            "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT, created INTEGER, updated INTEGER)"));
        QVERIFY(exec("INSERT INTO settings (key, value) VALUES ('HEADSET~1151', 'x')"));
        // An empty string in the data stands for a database without the client~version row, not
        // for a row with an empty value. Such a database counts as old, and the headset row is
        // dropped.
        if (!storedVersion.isEmpty())
            QVERIFY(exec(QStringLiteral("INSERT INTO settings (key, value) VALUES ('client~version', '%1')")
                             .arg(storedVersion)));
        QCOMPARE(migrate(), MigrationManager::Success);
        QCOMPARE(scalar("SELECT count(*) FROM settings WHERE key = 'HEADSET~1151'").toInt(), kept ? 1 : 0);
    }

    void outlookFoldersThatExistFailTheStep()
    {
        // Stopping at 220 makes 230, the Outlook step, the first one the manager runs.
        migrateUpTo(220);
        QVERIFY(exec(R"(INSERT INTO settings (key, value) VALUES ('outlook~folderids', '["a"]'))"));
        // With the target key already present the conversion must not overwrite it. The step is
        // recorded with result 1, step 240 is not reached, and the value is still "[]".
        QVERIFY(exec(R"(INSERT INTO settings (key, value) VALUES ('outlook~folders', '[]'))"));
        QCOMPARE(migrate(), MigrationManager::Failure);
        QCOMPARE(versionRows().value(230), 1);
        QVERIFY(!versionRows().contains(240));
        QCOMPARE(scalar("SELECT value FROM settings WHERE key = 'outlook~folders'").toString(), "[]");
    }

    // A step that fails halfway leaves nothing of its work behind, no later step runs and no
    // vacuum is recorded; once the cause is gone the step runs again and is recorded as done.
    void failedStepIsUndoneAndRetried()
    {
        migrateUpTo(240);
        // Step 250 is next and adds this column itself, so finding it already there makes the step
        // fail.
        QVERIFY(exec("ALTER TABLE journal ADD COLUMN annotatable BOOLEAN"));
        MigrationManager manager;
        QCOMPARE(migrate(manager), MigrationManager::Failure);
        QCOMPARE(versionRows().value(250), 1);
        QVERIFY(!versionRows().contains(260));
        // This table is created after step 250, so its absence shows that the run really stopped.
        QVERIFY(!db().tables().contains("extensionswitch"));
        // Column handled would come from the failed step. It must be missing, while annotatable,
        // added by the test beforehand, remains.
        QCOMPARE(
            scalar("SELECT count(*) FROM pragma_table_info('journal') WHERE name = 'handled'").toInt(), 0);
        QVERIFY(scalar("SELECT value FROM settings WHERE key = 'client~lastVacuum'").isNull());

        QVERIFY(exec("ALTER TABLE journal DROP COLUMN annotatable"));
        // The same manager is used again on purpose: a failed run must leave nothing in the object
        // that hinders the next one.
        QCOMPARE(migrate(manager), MigrationManager::Success);
        QCOMPARE(versionRows().value(250), 0);
        // With all 18 steps present, the 0 read for step 250 is a recorded result and not the
        // default for a missing key.
        QCOMPARE(versionRows().size(), kSteps.size());
    }

    void missingJournal_data()
    {
        QTest::addColumn<unsigned>("lastStep");
        QTest::addColumn<unsigned>("failingStep");
        // In both rows the failing step is the one that directly follows lastStep, so it is the
        // first to run after the table is gone.
        QTest::newRow("transcription fields") << 300u << 310u;
        QTest::newRow("transcription move") << 360u << 370u;
    }

    // A missing table has to count as a failure of the step. Taking it for nothing to do would
    // record the step as finished and never try it again.
    void missingJournal()
    {
        QFETCH(unsigned, lastStep);
        QFETCH(unsigned, failingStep);
        migrateUpTo(lastStep);
        QVERIFY(exec("DROP TABLE journal"));
        QCOMPARE(migrate(), MigrationManager::Failure);
        QCOMPARE(versionRows().value(failingStep), 1);
    }

    // The version table of an older client may lack the key, and may then hold a step twice; it is
    // migrated as it is.
    void versionTableWithoutKey()
    {
        migrateUpTo(250);
        QVERIFY(exec("ALTER TABLE version RENAME TO version_before"));
        // SQLite cannot remove a primary key from an existing table, so the table is rebuilt
        // without one and the rows are copied over.
        QVERIFY(exec("CREATE TABLE version (key INTEGER, result INTEGER, tmstmp INTEGER)"));
        QVERIFY(exec("INSERT INTO version SELECT key, result, tmstmp FROM version_before"));
        QVERIFY(exec("DROP TABLE version_before"));
        // Step 250 now has two rows, one with result 0 and one with 1. The done one must win,
        // whichever is read first, or the step would run again.
        QVERIFY(exec("INSERT INTO version (key, result, tmstmp) VALUES (250, 1, 0)"));
        QVERIFY(exec("INSERT INTO roster (name, username, type) VALUES ('users/user-1', 'anna', 0)"));

        QCOMPARE(migrate(), MigrationManager::Success);
        QCOMPARE(scalar("SELECT count(*) FROM roster").toInt(), 1);
        // DISTINCT is needed because step 250 is stored twice.
        QCOMPARE(scalar("SELECT count(DISTINCT key) FROM version").toInt(), int(kSteps.size()));
        // Five steps, 200 to 250, were replayed, so 18 - 5 = 13 rows are new. The second run below
        // must leave that number alone, as without a key the table itself would accept duplicates.
        QCOMPARE(scalar("SELECT count(*) FROM version WHERE key > 250").toInt(), int(kSteps.size()) - 5);
        QCOMPARE(migrate(), MigrationManager::Success);
        QCOMPARE(scalar("SELECT count(*) FROM version WHERE key > 250").toInt(), int(kSteps.size()) - 5);
    }

    // When the done steps cannot be read, no step runs on a guess: step 200 would drop the tables.
    void unreadableVersionTableRunsNoStep_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("code");
        QTest::newRow("held by another connection") << true << 5; // SQLITE_BUSY
        QTest::newRow("no result column") << false << 1; // SQLITE_ERROR
    }

    void unreadableVersionTableRunsNoStep()
    {
        QFETCH(bool, locked);
        QFETCH(int, code);
        migrateUpTo(250);
        QVERIFY(exec("INSERT INTO roster (name, username, type) VALUES ('users/user-1', 'anna', 0)"));
        // The renamed column makes reading the results fail, and deleting the row of step 200
        // makes that step look open. A manager that took the failed read for an empty or partial
        // answer would run it and lose the roster row.
        if (!locked) {
            QVERIFY(exec("ALTER TABLE version RENAME COLUMN result TO outcome"));
            QVERIFY(exec("DELETE FROM version WHERE key = 200"));
        }
        // The list is taken before the lock, since reading the schema through db() would be
        // blocked afterwards.
        const QStringList tables = db().tables();
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(m_file);
        QVERIFY(other.open());
        // The exclusive transaction on the second connection keeps the manager from reading the
        // version table until the timeout set in init() runs out.
        if (locked)
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));

        MigrationManager manager;
        QCOMPARE(migrate(manager), MigrationManager::Failure);
        // SQLite's extended codes carry the primary code in their low byte. For example 517,
        // SQLITE_BUSY_SNAPSHOT, is 2 * 256 + 5 and gives 5.
        QCOMPARE(manager.lastErrorCode() & 0xff, code);
        // The lock has to be released before the final checks, which read the same file through
        // db().
        if (locked)
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
        other.close();
        // Assigning an empty object drops this handle, so that removeDatabase() finds the
        // connection unused.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QCOMPARE(db().tables(), tables);
        QCOMPARE(scalar("SELECT count(*) FROM roster").toInt(), 1);
    }

    void fullDiskFailsWithoutLosingRows()
    {
        migrateUpTo(250);
        QVERIFY(exec("INSERT INTO settings (key, value) VALUES ('client~keep', 'me')"));
        const int pages = scalar("PRAGMA page_count").toInt();
        // The limit equals the present size, so the file cannot grow by a single page. SQLite
        // keeps this setting per connection and not in the file, so it works only because the
        // manager uses the same connection.
        QVERIFY(exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));

        MigrationManager manager;
        QCOMPARE(migrate(manager), MigrationManager::Failure);
        // 13 is SQLITE_FULL, the error SQLite reports when a database would have to grow beyond
        // its page limit.
        QCOMPARE(manager.lastErrorCode(), 13);
        QCOMPARE(scalar("SELECT value FROM settings WHERE key = 'client~keep'").toString(), "me");
        QVERIFY(!db().tables().contains("extensionswitch"));
    }
};

// Generates a main() with a QCoreApplication, which needs no display. The moc output is included
// below because a class with Q_OBJECT that is defined in a .cpp file needs its meta-object code
// compiled in the same file.
QTEST_GUILESS_MAIN(TestMigrationManager)
#include "tst_migrationmanager.moc"
