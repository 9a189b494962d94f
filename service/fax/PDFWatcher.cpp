#include "service/fax/PDFWatcher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace service::fax {

namespace {
Q_LOGGING_CATEGORY(lcPdfWatcher, "ui::PDFWatcher")

// Whether this user may read the file. Its owner may if the mode says so, which the listing knows
// already; anyone else asks the system (groups, access lists, privileges).
bool isReadable(const QFileInfo& info)
{
#ifdef Q_OS_UNIX
    if (info.ownerId() == ::getuid() && info.permission(QFileDevice::ReadOwner))
        return true;
#endif
    return info.isReadable();
}
} // namespace

PDFWatcher::PDFWatcher(int settleMs)
    : m_settleMs(settleMs)
{ }

PDFWatcher::~PDFWatcher()
{
    delete m_fileSystemWatcher;
    delete m_settleTimer;
}

void PDFWatcher::startWorker(const QString& path)
{
    delete m_fileSystemWatcher;
    delete m_settleTimer;
    m_fileSystemWatcher = new QFileSystemWatcher;
    m_settleTimer = new QTimer;
    m_lastSizes.clear();
    if (path.isEmpty() || !QFileInfo(path).isDir() || !m_fileSystemWatcher->addPath(path)) {
        Q_EMIT error(tr("Directory for sending PDF-s is incorrect. Please select another directory."));
        return;
    }
    connect(m_fileSystemWatcher, &QFileSystemWatcher::directoryChanged, this,
        &PDFWatcher::onFileInDirectoryChanged);
    onFileInDirectoryChanged(path);
}

void PDFWatcher::onFileInDirectoryChanged(const QString& folderPath)
{
    if (!m_settleTimer)
        return;
    m_settleTimer->disconnect(this);
    auto budget = std::make_shared<int>(scanBudget);
    connect(m_settleTimer, &QTimer::timeout, this,
        [this, folderPath, budget] { scanFolder(folderPath, budget.get()); });
    m_settleTimer->setSingleShot(false);
    m_settleTimer->setInterval(m_settleMs);
    m_settleTimer->start();
}

void PDFWatcher::scanFolder(const QString& folderPath, int* budget)
{
    // Hidden files are not listed. The listing is read as the scan goes: the scan that finds a
    // document reads no further.
    QDirIterator entries(folderPath, { QStringLiteral("*.pdf") }, QDir::Files | QDir::NoDotAndDotDot);

    QHash<QString, qint64> sizes;
    bool any = false;
    bool opened = false;
    while (entries.hasNext()) {
        const QFileInfo info = entries.nextFileInfo();
        const QString path = info.absoluteFilePath();
        // An empty file is no document yet; its writing changes the folder again.
        if (m_ignored.contains(path) || info.size() == 0)
            continue;
        any = true;
        const qint64 size = info.size();
        // Taken once its size is the same as at the scan before and it opens; the others are only
        // asked whether they could be read, which opens nothing.
        const bool unchanged = m_lastSizes.value(path, -1) == size;
        if (unchanged ? !QFile(path).open(QIODevice::ReadOnly) : !isReadable(info)) {
            qCWarning(lcPdfWatcher).noquote() << "Can't open file " + path;
            continue;
        }
        opened = true;
        if (unchanged) {
            m_settleTimer->stop();
            m_lastSizes.clear();
            Q_EMIT newPDFDetected(path);
            return;
        }
        sizes.insert(path, size);
    }
    m_lastSizes = sizes;
    if (!any) {
        m_settleTimer->stop();
        Q_EMIT folderIsEmpty();
        return;
    }
    // A document still being written is scanned until it stays the same; the budget counts the
    // scans that found nothing readable.
    if (opened || --*budget > 0)
        return;
    m_settleTimer->stop();
    Q_EMIT error(tr("You don't have permission to read files from %1").arg(folderPath));
}

void PDFWatcher::stopWorker()
{
    if (m_settleTimer)
        m_settleTimer->stop();
    delete m_fileSystemWatcher;
    m_fileSystemWatcher = nullptr;
    delete m_settleTimer;
    m_settleTimer = nullptr;
    deleteLater();
}

} // namespace service::fax
