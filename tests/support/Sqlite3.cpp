#include "support/Sqlite3.h"

#include <QProcess>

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

} // namespace testsupport
