#include "support/FaultInjector.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Sets or clears the immutable flag of a file; false where the file system or the rights do not allow it.
bool setImmutable(const QString& file, bool on)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

FaultInjector::FaultInjector(const QString& file)
    : m_file(file)
    , m_connection(QStringLiteral("faultinjector-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{ }

FaultInjector::~FaultInjector()
{
    releaseLock();
    makeWritable();
    removeFailures();
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool FaultInjector::exec(const QString& sql)
{
    if (!QSqlDatabase::contains(m_connection)) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        database.setDatabaseName(m_file);
    }
    QSqlDatabase database = QSqlDatabase::database(m_connection);
    if (!database.isOpen())
        return false;
    QSqlQuery query(database);
    if (!query.exec(sql)) {
        qWarning() << "fault injector:" << sql << query.lastError();
        return false;
    }
    return true;
}

// Whether a connection of its own, that does not wait, finds the lock held.
bool FaultInjector::isLocked(Lock lock) const
{
    const QString name = m_connection + QStringLiteral("-probe");
    bool locked = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        probe.setDatabaseName(m_file);
        if (probe.open()) {
            QSqlQuery query(probe);
            if (lock == Lock::Exclusive) {
                locked = !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            } else if (lock == Lock::Shared && query.exec(QStringLiteral("PRAGMA journal_mode"))
                && query.next() && query.value(0).toString() == QLatin1String("wal")) {
                // A reader of a write-ahead log keeps nobody from anything: it cannot be seen from
                // outside, and its holder's own statements tell that it holds its snapshot.
                locked = true;
            } else {
                locked = !query.exec(lock == Lock::Reserved ? QStringLiteral("BEGIN IMMEDIATE")
                                                            : QStringLiteral("BEGIN EXCLUSIVE"));
                if (!locked)
                    query.exec(QStringLiteral("ROLLBACK"));
            }
            query.finish();
            probe.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return locked;
}

bool FaultInjector::holdLock(Lock lock, Holder holder)
{
    releaseLock();
    QString begin = QStringLiteral("BEGIN IMMEDIATE;");
    // In write-ahead-log mode BEGIN EXCLUSIVE alone lets readers on; the exclusive locking mode
    // keeps them off in both journal modes.
    if (lock == Lock::Exclusive)
        begin = QStringLiteral("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
    else if (lock == Lock::Shared)
        begin = QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master;");
    if (holder == Holder::ThisProcess) {
        m_lockHeld = true;
        for (const QString& statement : begin.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            m_lockHeld = m_lockHeld && exec(statement.trimmed());
        return m_lockHeld && isLocked(lock);
    }

    m_process = std::make_unique<QProcess>();
    // The program waits for a lock it cannot take at once (the probes below take one for a moment)
    // instead of failing the statement.
    m_process->start(
        QStringLiteral("sqlite3"), { QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"), m_file });
    if (!m_process->waitForStarted(10000))
        return false;
    // The program prints the marker once its statements before it have run.
    m_process->write(begin.toUtf8() + "\nSELECT 'lock-held';\n");
    // Without an event loop the line reaches the program only by waiting for it.
    if (!m_process->waitForBytesWritten(10000))
        return false;
    const QDeadlineTimer deadline(10000);
    QByteArray printed;
    while (!printed.contains("lock-held")) {
        if (deadline.hasExpired() || !m_process->waitForReadyRead(int(deadline.remainingTime())))
            return false;
        printed += m_process->readAllStandardOutput();
    }
    while (!isLocked(lock)) {
        if (deadline.hasExpired() || m_process->state() != QProcess::Running)
            return false;
        QThread::msleep(10);
    }
    m_lockHeld = true;
    return true;
}

void FaultInjector::releaseLock()
{
    if (m_process) {
        m_process->write("ROLLBACK;\n.quit\n");
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(10000))
            m_process->kill();
        m_process.reset();
    } else if (m_lockHeld) {
        exec(QStringLiteral("ROLLBACK;"));
        QSqlDatabase::database(m_connection, false).close();
    }
    m_lockHeld = false;
}

bool FaultInjector::failOn(const QString& table, const QString& operation)
{
    const QString name
        = QStringLiteral("fault_%1_%2_%3").arg(table, operation.toLower()).arg(m_triggers.size());
    const bool ok = exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, "
                                        "'injected fault'); END;")
                             .arg(name, operation, table));
    if (ok)
        m_triggers.append(name);
    QSqlDatabase::database(m_connection, false).close();
    return ok;
}

void FaultInjector::removeFailures()
{
    for (const QString& trigger : std::as_const(m_triggers))
        exec(QStringLiteral("DROP TRIGGER IF EXISTS %1;").arg(trigger));
    m_triggers.clear();
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::database(m_connection, false).close();
}

bool FaultInjector::fillDisk(QSqlDatabase database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next())
        return false;
    const int pages = qMax(1, query.value(0).toInt());
    query.finish();
    return query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
}

bool FaultInjector::freeDisk(QSqlDatabase database)
{
    QSqlQuery query(database);
    return query.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
}

bool FaultInjector::makeReadOnly()
{
    if (!QFile::setPermissions(
            m_file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return false;
    m_readOnly = true;
    // Root writes whatever the permissions say.
    if (::geteuid() == 0) {
        m_immutable = setImmutable(m_file, true);
        return m_immutable;
    }
    return true;
}

void FaultInjector::makeWritable()
{
    if (m_immutable)
        setImmutable(m_file, false);
    if (m_readOnly)
        QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_immutable = false;
    m_readOnly = false;
}

} // namespace testsupport
