#include "support/Sqlite3.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace testsupport {

QStringList sqlite3(const QString& file, const QString& sql, bool* ok)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), { file, sql });
    const bool finished = process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

qint64 pageCacheBytes(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return -1;
    auto* connection = *static_cast<::sqlite3* const*>(handle.constData());
    int used = 0;
    int highwater = 0;
    if (!connection
        || sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_USED, &used, &highwater, 0) != SQLITE_OK)
        return -1;
    return used;
}

} // namespace testsupport
