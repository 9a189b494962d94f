#pragma once

#include "migration/step/MigrationContext.h"
#include "migration/step/MigrationStepResult.h"

#include <QLatin1String>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace qv::migration::step {

// Helpers shared by the migration steps. All statements run on the connection given.
class MigrationStepBase
{
public:
    // Prepares one statement on db and executes it.
    static bool execQuery(QSqlDatabase& db, const QString& sql);
    // Executes a prepared query; a failure is logged and remembered (lastErrorCode()).
    static bool execQuery(QSqlQuery& query);
    static bool tableExists(QSqlDatabase& db, QLatin1String name);
    static bool columnExists(QSqlDatabase& db, const QString& table, const QString& column);

    // Adds the columns one ALTER TABLE at a time, in order; false at the first failure.
    static bool addColumns(QSqlDatabase& db, const QString& table, const QStringList& definitions);

    // The native SQLite result code of the last failed statement since clearLastError().
    static int lastErrorCode();
    static void clearLastError();
    static void setLastErrorCode(int code);
};

} // namespace qv::migration::step
