#include "ui/support/SupportBundle.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#include <JlCompress.h>
#include <sqlite3.h>

namespace ui {

Q_DECLARE_LOGGING_CATEGORY(lcSupportInformation)

namespace {

const QStringList excludedSuffixes { QStringLiteral("dat"), QStringLiteral("lock"), QStringLiteral("db"),
    QStringLiteral("exe"), QStringLiteral("dmg"), QStringLiteral("bz2"), QStringLiteral("sqlite"),
    QStringLiteral("sqlite3") };
// SQLite's rollback journals and write-ahead files ("client.db-journal", "log.db-wal", "x.db-shm"):
// the database's content, also what is not yet in the database file.
const QStringList excludedEndings { QStringLiteral("-journal"), QStringLiteral("-wal"),
    QStringLiteral("-shm") };
const QStringList excludedNames { QStringLiteral("."), QStringLiteral(".."),
    QStringLiteral("apitoken.json") };
// The SIP stack's configuration (which can carry the SIP credentials) and its key stores.
const QStringList sipSecretPrefixes { QStringLiteral("linphonerc"), QStringLiteral("zrtp"),
    QStringLiteral("zid"), QStringLiteral("lime"), QStringLiteral("x3dh") };

} // namespace

bool SupportBundle::isExcluded(const QFileInfo& entry)
{
    const QString name = entry.fileName();
    const QString suffix = entry.suffix();
    if (excludedNames.contains(name) || excludedSuffixes.contains(suffix)
        || suffix.contains(QLatin1String("tar")))
        return true;
    if (name.startsWith(QLatin1String("tmp~")) || name.startsWith(QLatin1String(stagingName)))
        return true;
    for (const QString& ending : excludedEndings) {
        if (name.endsWith(ending))
            return true;
    }
    for (const QString& prefix : sipSecretPrefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

void SupportBundle::copySupportInfos(const QString& source, const QString& target)
{
    const QDir from(source);
    if (!from.exists())
        return;
    const QFileInfoList directories = from.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& directory : directories) {
        if (isExcluded(directory) || directory.isSymLink())
            continue;
        const QString copy = QDir(target).filePath(directory.fileName());
        if (QDir().mkpath(copy))
            copySupportInfos(directory.absoluteFilePath(), copy);
    }
    const QFileInfoList files = from.entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        if (!isExcluded(file))
            QFile::copy(file.absoluteFilePath(), QDir(target).filePath(file.fileName()));
    }
}

bool SupportBundle::backupDatabase(const QString& source, const QString& target)
{
    if (!QFileInfo::exists(source))
        return false;
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_open_v2(
               target.toUtf8().constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            == SQLITE_OK) {
        // The log writer holds its lock only for a moment at a time.
        sqlite3_busy_timeout(from, 2000);
        if (sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main")) {
            int step = SQLITE_OK;
            for (int attempt = 0; attempt < 40; ++attempt) {
                step = sqlite3_backup_step(backup, -1);
                if (step != SQLITE_BUSY && step != SQLITE_LOCKED)
                    break;
                sqlite3_sleep(50);
            }
            ok = step == SQLITE_DONE;
            sqlite3_backup_finish(backup);
        }
        if (!ok)
            qCWarning(lcSupportInformation) << "Copying the log database failed:" << sqlite3_errmsg(to);
    }
    sqlite3_close_v2(to);
    sqlite3_close_v2(from);
    if (!ok)
        QFile::remove(target);
    return ok;
}

QString SupportBundle::nextZipPath(const QString& folder)
{
    const QDir dir(folder);
    QString path = dir.filePath(QStringLiteral("quveraSupportInfo.zip"));
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("quveraSupportInfo(%1).zip").arg(n));
    return path;
}

SupportBundle::Result SupportBundle::create(const Input& input)
{
    Result result;
    const QString staging = QDir(input.userDir).filePath(QLatin1String(stagingName));
    QDir stagingDir(staging);
    if (stagingDir.exists())
        stagingDir.removeRecursively();
    if (!QDir().mkpath(staging)) {
        qCWarning(lcSupportInformation).noquote()
            << "Can't create directory" << staging << "for support information.";
        result.stagingFailed = true;
        return result;
    }
    copySupportInfos(input.userDir, staging);
    backupDatabase(input.logDbPath, stagingDir.filePath(QStringLiteral("log.db")));
    QFile systemInfo(stagingDir.filePath(QStringLiteral("systemInfo.txt")));
    if (systemInfo.open(QIODevice::WriteOnly)) {
        systemInfo.write(input.systemInformation.toUtf8());
        systemInfo.close();
    }
    if (input.beforeZip)
        input.beforeZip(stagingDir);
    const QString zipPath = nextZipPath(input.targetFolder);
    result.ok = JlCompress::compressDir(zipPath, staging, true);
    stagingDir.removeRecursively();
    if (result.ok)
        result.zipPath = zipPath;
    else
        QFile::remove(zipPath);
    return result;
}

} // namespace ui
