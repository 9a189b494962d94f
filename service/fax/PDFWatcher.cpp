#include "service/fax/PDFWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <cstring>
#include <dirent.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace service::fax {

namespace {
Q_LOGGING_CATEGORY(lcPdfWatcher, "ui::PDFWatcher")

// Whether this user may read the file of the folder. A file of this user's that its mode lets its
// owner read is known from its status already; otherwise the system is asked (groups, access
// lists, privileges).
bool isReadable(int folder, const char* name, const struct stat& status)
{
    static const uid_t user = ::getuid();
    if (status.st_uid == user && (status.st_mode & S_IRUSR))
        return true;
    return ::faccessat(folder, name, R_OK, 0) == 0;
}

// A PDF by its name: any case of ".pdf", not hidden.
bool isPdfName(const char* name)
{
    const size_t length = std::strlen(name);
    return name[0] != '.' && length > 4 && ::strcasecmp(name + length - 4, ".pdf") == 0;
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
    // The folder is read as the scan goes, straight from the system: the scan that finds a document
    // reads no further, and only the files named like a PDF are looked at, relative to the folder.
    // Files only (or links to files); hidden ones are not taken. A folder that cannot be read lists
    // nothing.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(
        ::opendir(QFile::encodeName(folderPath).constData()), ::closedir);
    QString prefix = QDir(folderPath).absolutePath();
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');

    // The documents to pass over that are in this folder, by name.
    QSet<QByteArray> ignored;
    for (const QString& path : std::as_const(m_ignored)) {
        if (path.startsWith(prefix) && path.indexOf(QLatin1Char('/'), prefix.size()) < 0)
            ignored.insert(QFile::encodeName(path.mid(prefix.size())));
    }

    QHash<QByteArray, qint64> sizes;
    sizes.reserve(m_lastSizes.size());
    bool any = false;
    bool opened = false;
    while (const dirent* entry = folder ? ::readdir(folder.get()) : nullptr) {
        struct stat status;
        if (!isPdfName(entry->d_name) || ::fstatat(::dirfd(folder.get()), entry->d_name, &status, 0) != 0
            || !S_ISREG(status.st_mode))
            continue;
        const QByteArray name(entry->d_name);
        // An empty file is no document yet; its writing changes the folder again.
        if (status.st_size == 0 || ignored.contains(name))
            continue;
        any = true;
        const qint64 size = status.st_size;
        // Taken once its size is the same as at the scan before and it opens; the others are only
        // asked whether they could be read, which opens nothing.
        if (m_lastSizes.value(name, -1) != size) {
            if (!isReadable(::dirfd(folder.get()), entry->d_name, status)) {
                qCWarning(lcPdfWatcher).noquote() << "Can't open file " + prefix + QFile::decodeName(name);
                continue;
            }
            opened = true;
            sizes.insert(name, size);
            continue;
        }
        const QString path = prefix + QFile::decodeName(name);
        if (!QFile(path).open(QIODevice::ReadOnly)) {
            qCWarning(lcPdfWatcher).noquote() << "Can't open file " + path;
            continue;
        }
        m_settleTimer->stop();
        m_lastSizes.clear();
        Q_EMIT newPDFDetected(path);
        return;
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
