#include "migration/step/MigrationStepBase.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlRecord>

namespace qv::migration::step {

Q_LOGGING_CATEGORY(lcMigrationStep, "MigrationStep")

namespace {
// Migrations run on the main thread only.
int s_lastErrorCode = 0;
} // namespace

bool MigrationStepBase::execQuery(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    query.prepare(sql);
    return execQuery(query);
}

bool MigrationStepBase::execQuery(QSqlQuery& query)
{
    // A statement that did not prepare would report a mismatch of parameters when executed: its
    // own reason is the one of the preparation.
    const QSqlError prepareError = query.lastError();
    if (query.exec())
        return true;
    QSqlError error = query.lastError();
    if (prepareError.type() != QSqlError::NoError && error.nativeErrorCode().isEmpty())
        error = prepareError;
    s_lastErrorCode = error.nativeErrorCode().toInt(); // 0 when there is none
    qCDebug(lcMigrationStep) << "Migration SQL Query failed: " << error;
    qCDebug(lcMigrationStep) << "QUERY: " << query.lastQuery();
    qCDebug(lcMigrationStep) << "EXECUTED QUERY: " << query.executedQuery();
    return false;
}

bool MigrationStepBase::tableExists(QSqlDatabase& db, QLatin1String name)
{
    return db.tables(QSql::AllTables).contains(name, Qt::CaseSensitive);
}

bool MigrationStepBase::columnExists(QSqlDatabase& db, const QString& table, const QString& column)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'))) {
        qWarning() << "Failed to get table info for" << table;
        return false;
    }
    while (query.next()) {
        if (query.value(QStringLiteral("name")).toString() == column)
            return true;
    }
    return false;
}

bool MigrationStepBase::addColumns(QSqlDatabase& db, const QString& table, const QStringList& definitions)
{
    for (const QString& definition : definitions) {
        if (!execQuery(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, definition)))
            return false;
    }
    return true;
}

int MigrationStepBase::lastErrorCode()
{
    return s_lastErrorCode;
}

void MigrationStepBase::clearLastError()
{
    s_lastErrorCode = 0;
}

void MigrationStepBase::setLastErrorCode(int code)
{
    s_lastErrorCode = code;
}

} // namespace qv::migration::step
