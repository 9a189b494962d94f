#include "ui/client/CleanUpWorker.h"

#include "service/store/SettingsStore.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcClientController)

namespace ui {

CleanUpWorker::CleanUpWorker(const QString& directory)
    : m_directory(directory)
{ }

CleanUpWorker::~CleanUpWorker() = default;

void CleanUpWorker::run()
{
    qCDebug(lcClientController) << "Starting clean up worker";
    const QDateTime now = QDateTime::currentDateTime();
    const QDir directory(m_directory.isEmpty() ? service::SettingsStore::findUserDir().absolutePath()
                                               : QDir(m_directory).absolutePath());
    // Name filters match in any case; hidden files and directories are not listed.
    const QFileInfoList files = directory.entryInfoList(
        { QStringLiteral("*.dot*"), QStringLiteral("*.log") }, QDir::Files | QDir::NoSymLinks);
    const QDate limit = now.addDays(-MaxAgeDays).date();
    for (const QFileInfo& file : files) {
        if (file.lastModified().date() < limit) {
            QFile::remove(file.absoluteFilePath());
            qCDebug(lcClientController).noquote() << "Removed old file" << file.absoluteFilePath();
        }
    }
    Q_EMIT cleanupDone();
}

} // namespace ui
