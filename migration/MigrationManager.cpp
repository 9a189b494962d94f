/*
 * Brings a database up to date by running the registered steps that are not yet recorded as done.
 * doMigration() asks needToRunMigrationStep() for each step, runs the due ones through runStep(),
 * and ends with one vacuum() once all went through. The table version links runs together: it
 * holds the outcome of steps, so a later run skips what succeeded and takes up again what failed.
 * Error codes travel through the shared state of MigrationStepBase, which is therefore cleared
 * before each step, and from there into m_lastErrorCode. Each run ends with exactly one finished()
 * signal.
 */
#include "migration/MigrationManager.h"

#include "migration/step/Migrate_AddEmojiReactionTable.h"
#include "migration/step/Migrate_AddEventTimeColumn.h"
#include "migration/step/Migrate_AddExtensionSwitchTable.h"
#include "migration/step/Migrate_AddJournalHandledField.h"
#include "migration/step/Migrate_AddJournalNotes.h"
#include "migration/step/Migrate_AddProfileFields.h"
#include "migration/step/Migrate_AddPublicGroupUrlColumn.h"
#include "migration/step/Migrate_AddTranscriptionFields.h"
#include "migration/step/Migrate_AddWhatsappFields.h"
#include "migration/step/Migrate_AddWhatsappNewest.h"
#include "migration/step/Migrate_AddWhatsappTable.h"
#include "migration/step/Migrate_AddWhatsappText.h"
#include "migration/step/Migrate_ClearAudioConfig.h"
#include "migration/step/Migrate_OutlookSettings.h"
#include "migration/step/Migrate_RemoveForeignKeyConstraints.h"
#include "migration/step/Migrate_RemoveUserState.h"
#include "migration/step/Migrate_TranscriptionToAnnotations.h"
#include "migration/step/Migrate_TransformLabelsJson.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace qv::migration {

Q_LOGGING_CATEGORY(lcMigrationManager, "MigrationManager")

namespace {

// Whether the database file was moved or deleted while open. With a write-ahead log SQLite writes
// on into the file wherever it went, out of the user's reach; the rollback journal refused it.
bool databaseMoved(const QSqlDatabase& db)
{
    // Only the SQLite driver hands out a sqlite3*; for another driver the question cannot be
    // asked, and the answer is no.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    // The variant stores the pointer itself, so constData() gives the address of a sqlite3*, not
    // the connection.
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    int moved = 0;
    // A file system layer that does not know this request returns another code, which counts as
    // not moved.
    return connection && sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK
        && moved != 0;
}

// Whether the table "version" exists; ok is set to false when that cannot be read.
bool versionTableExists(const QSqlDatabase& db, bool* ok)
{
    // ok separates a missing table, false with ok true, from an unreadable database.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM sqlite_master WHERE type='table' AND name='version';"))) {
        step::MigrationStepBase::setLastErrorCode(query.lastError().nativeErrorCode().toInt());
        *ok = false;
        return false;
    }
    *ok = true;
    return query.next();
}

int nativeCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code : 0;
}

} // namespace

MigrationManager::MigrationManager(QObject* parent)
    : QObject(parent)
{ }

MigrationManager::MigrationSteps MigrationManager::migrationSteps()
{
    using namespace step;
    // Each number is the key under which the step is recorded in the table version. Giving a step
    // another number would make it run again on databases that hold the old one, so numbers stay
    // and new steps take unused ones.
    MigrationSteps steps;
    addMigrationStep(steps, 200, &Migrate_RemoveForeignKeyConstraints::migrate);
    addMigrationStep(steps, 220, &Migrate_AddProfileFields::migrate);
    addMigrationStep(steps, 230, &Migrate_OutlookSettings::migrate);
    addMigrationStep(steps, 240, &Migrate_ClearAudioConfig::migrate);
    addMigrationStep(steps, 250, &Migrate_AddJournalHandledField::migrate);
    addMigrationStep(steps, 260, &Migrate_AddExtensionSwitchTable::migrate);
    addMigrationStep(steps, 280, &Migrate_AddEventTimeColumn::migrate);
    addMigrationStep(steps, 290, &Migrate_AddEmojiReactionTable::migrate);
    addMigrationStep(steps, 300, &Migrate_RemoveUserState::migrate);
    addMigrationStep(steps, 310, &Migrate_AddTranscriptionFields::migrate);
    addMigrationStep(steps, 320, &Migrate_AddPublicGroupUrlColumn::migrate);
    addMigrationStep(steps, 330, &Migrate_AddJournalNotes::migrate);
    addMigrationStep(steps, 340, &Migrate_TransformLabelsJson::migrate);
    addMigrationStep(steps, 360, &Migrate_AddWhatsappTable::migrate);
    addMigrationStep(steps, 370, &Migrate_TranscriptionToAnnotations::migrate);
    addMigrationStep(steps, 380, &Migrate_AddWhatsappNewest::migrate);
    addMigrationStep(steps, 390, &Migrate_AddWhatsappText::migrate);
    addMigrationStep(steps, 400, &Migrate_AddWhatsappFields::migrate);
    return steps;
}

void MigrationManager::addMigrationStep(MigrationSteps& steps, quint32 version, MigrationStep step)
{
    steps[version] = std::move(step);
}

bool MigrationManager::needToRunMigrationStep(const QSqlDatabase& db, unsigned version, bool* ok)
{
    // True means due: no table, no row for the step, or a recorded failure. A read error also
    // returns true, but with ok false, so the caller has to look at ok before it acts on the
    // result.
    bool readable = true;
    const bool exists = versionTableExists(db, &readable);
    if (ok)
        *ok = readable;
    if (!exists)
        return true;
    // A table of an older shape may hold several rows of a step (it has no key): one that says
    // done decides.
    QSqlQuery query(db);
    // The expression result = 1 is 1 for a failure and 0 otherwise, so failures sort last: of two
    // rows for step 250, one failed and one not, LIMIT 1 returns the latter. The literal has to
    // match StepFailure.
    const bool prepared = query.prepare(
        QStringLiteral("SELECT result FROM version WHERE key=(:key) ORDER BY result = 1 LIMIT 1"));
    query.bindValue(QStringLiteral(":key"), version);
    if (!prepared || !query.exec()) {
        step::MigrationStepBase::setLastErrorCode(query.lastError().nativeErrorCode().toInt());
        if (ok)
            *ok = false;
        return true;
    }
    if (!query.next())
        return true;
    return query.value(QStringLiteral("result")).toInt() == StepFailure;
}

bool MigrationManager::addVersionTableEntry(
    const QSqlDatabase& db, unsigned version, int result, unsigned timestamp)
{
    // Without the table nothing is written and the call succeeds; needToRunMigrationStep() then
    // goes on reporting the step as due.
    bool readable = true;
    if (!versionTableExists(db, &readable))
        return readable;
    // A row keeps its first outcome, except that a failure is replaced once the step has
    // succeeded; otherwise a step that once failed would run again on every later run. Written
    // without relying on a key: a table of an older shape has none.
    QSqlQuery update(db);
    update.prepare(QStringLiteral(
        "UPDATE version SET result = :result, tmstmp = :tmstmp WHERE key = :key AND result = 1;"));
    update.bindValue(QStringLiteral(":key"), version);
    update.bindValue(QStringLiteral(":result"), result);
    update.bindValue(QStringLiteral(":tmstmp"), timestamp);
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO version (key, result, tmstmp) SELECT :key, :result, :tmstmp "
                                  "WHERE NOT EXISTS (SELECT 1 FROM version WHERE key = :existing);"));
    insert.bindValue(QStringLiteral(":key"), version);
    insert.bindValue(QStringLiteral(":result"), result);
    insert.bindValue(QStringLiteral(":tmstmp"), timestamp);
    insert.bindValue(QStringLiteral(":existing"), version);
    // The update comes first. If step 250 has a failure row, the update overwrites it and the
    // insert finds a row and adds none; if it has no row, the update touches nothing and the
    // insert adds one. A failure runs the insert alone, so it cannot overwrite an earlier outcome.
    QList<QSqlQuery*> statements { &insert };
    if (result != StepFailure)
        statements.prepend(&update);
    for (QSqlQuery* query : std::as_const(statements)) {
        if (!query->exec()) {
            qCCritical(lcMigrationManager) << "Can't insert step to 'version'" << query->lastError().text();
            step::MigrationStepBase::setLastErrorCode(query->lastError().nativeErrorCode().toInt());
            return false;
        }
    }
    return true;
}

void MigrationManager::doMigration(const QSqlDatabase& db)
{
    qCDebug(lcMigrationManager) << "Migration worker started";
    m_context.db = db;
    m_lastErrorCode = 0;
    // The handle is not kept past the run: the connection belongs to the caller, who removes it.
    const auto release = qScopeGuard([this] { m_context.db = QSqlDatabase(); });
    // A query on an invalid handle would run on Qt's default connection, some other database.
    if (!db.isValid()) {
        qCCritical(lcMigrationManager) << "Migration worker has no database";
        Q_EMIT finished(Failure);
        return;
    }

    const MigrationSteps steps = migrationSteps();
    for (const auto& [version, step] : steps) {
        step::MigrationStepBase::clearLastError();
        bool readable = true;
        const bool due = needToRunMigrationStep(m_context.db, version, &readable);
        if (!readable) {
            m_lastErrorCode = step::MigrationStepBase::lastErrorCode();
            qCCritical(lcMigrationManager)
                << "Can't read the done steps from 'version', code" << m_lastErrorCode;
            qCCritical(lcMigrationManager) << "Migration worker finished with failure";
            Q_EMIT finished(Failure);
            return;
        }
        if (!due)
            continue;
        const MigrationStepResult result = runStep(version, step);
        qCDebug(lcMigrationManager) << "Migration step" << version << "finished with result" << result;
        // The run ends at the first failure, so no later step meets a database that this one left
        // unchanged. Steps committed before it keep their record and are skipped next time.
        if (result == StepFailure) {
            qCCritical(lcMigrationManager) << "Migration worker finished with failure";
            Q_EMIT finished(Failure);
            return;
        }
    }

    // SQLite refuses VACUUM inside a transaction, so it comes after the last commit. Its outcome
    // does not change the result of the run.
    vacuum();
    qCDebug(lcMigrationManager) << "Migration worker finished successfully";
    // A directly connected slot runs before the guard releases m_context.db, so the caller can
    // remove the connection only after this function has returned.
    Q_EMIT finished(Success);
}

// Each step runs in a transaction together with the record of its outcome, so a step that
// fails halfway leaves nothing behind and a step that is recorded as done has done all its work.
MigrationStepResult MigrationManager::runStep(quint32 version, const MigrationStep& step)
{
    step::MigrationStepBase::clearLastError();
    // Without the transaction the step could stop halfway and leave its work in part: it does not run.
    if (!m_context.db.transaction()) {
        qCCritical(lcMigrationManager)
            << "Could not begin a transaction for step" << version << m_context.db.lastError().text();
        m_lastErrorCode = nativeCode(m_context.db.lastError());
        return StepFailure;
    }

    // Tested inside the transaction and before the step's first write. No failure is recorded,
    // because that row too would go into the moved file.
    if (databaseMoved(m_context.db)) {
        qCCritical(lcMigrationManager) << "Database file was moved while open, step" << version << "not run";
        m_context.db.rollback();
        m_lastErrorCode = SQLITE_READONLY_DBMOVED;
        return StepFailure;
    }

    // The step works inside the open transaction and must neither commit nor roll back itself, or
    // its work and its record would come apart.
    MigrationStepResult result = step(m_context);
    const auto now = static_cast<unsigned>(QDateTime::currentSecsSinceEpoch());
    if (result != StepFailure && !addVersionTableEntry(m_context.db, version, result, now))
        result = StepFailure;

    if (result != StepFailure) {
        if (m_context.db.commit())
            return result;
        qCCritical(lcMigrationManager)
            << "Could not commit step" << version << m_context.db.lastError().text();
        // Stored in the shared state because the failure path below takes its code from there.
        step::MigrationStepBase::setLastErrorCode(nativeCode(m_context.db.lastError()));
        result = StepFailure;
    }

    // Read before the calls below, since addVersionTableEntry() can overwrite the shared code with
    // an error of its own.
    m_lastErrorCode = step::MigrationStepBase::lastErrorCode();
    if (!m_context.db.rollback())
        qCWarning(lcMigrationManager)
            << "Could not roll back step" << version << m_context.db.lastError().text();
    // Written after the rollback, which would have taken the row with it. If this fails, the step
    // has no new record and is still due.
    addVersionTableEntry(m_context.db, version, StepFailure, now);
    return StepFailure;
}

void MigrationManager::vacuum()
{
    QSqlQuery vacuumQuery(m_context.db);
    if (!vacuumQuery.exec(QStringLiteral("VACUUM"))) {
        qCWarning(lcMigrationManager) << "Failed to vacuum database";
        return;
    }
    qCDebug(lcMigrationManager) << "Database has been vacuumed";

    if (!m_context.db.tables(QSql::AllTables).contains(QLatin1String("settings"), Qt::CaseSensitive)) {
        qCCritical(lcMigrationManager) << "No table 'settings', can't insert lastVacuum into";
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString key = QStringLiteral("client~lastVacuum");
    QSqlQuery find(m_context.db);
    find.prepare(QStringLiteral("SELECT * FROM settings WHERE key=(:key)"));
    find.bindValue(QStringLiteral(":key"), key);
    // A failed select counts as no row; INSERT OR IGNORE then leaves a row standing that is there
    // after all, if key is unique.
    const bool exists = find.exec() && find.next();
    find.finish();

    QSqlQuery write(m_context.db);
    write.prepare(exists
            ? QStringLiteral("UPDATE settings SET value=(:value), updated=(:updated) WHERE key=(:key);")
            : QStringLiteral(
                "INSERT OR IGNORE INTO settings (key, value, updated) values(:key, :value, :updated);"));
    write.bindValue(QStringLiteral(":key"), key);
    write.bindValue(QStringLiteral(":value"), now);
    write.bindValue(QStringLiteral(":updated"), now);
    if (!write.exec())
        qCCritical(lcMigrationManager) << "Can't insert lastVacuum to 'settings'";
}

} // namespace qv::migration
