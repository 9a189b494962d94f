#pragma once

#include <QMetaType>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// Faults of a SQLite database file that the client must survive without losing data, made the way
// they happen for real: another connection that holds a lock, a trigger that refuses a statement, a
// full disk, a file that cannot be written. Whatever it did is undone when it goes.
class FaultInjector
{
public:
    explicit FaultInjector(const QString& file);
    ~FaultInjector();

    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;

    enum class Lock {
        Exclusive, // exclusive locking mode and BEGIN EXCLUSIVE: nobody else reads or writes
        Reserved, // BEGIN IMMEDIATE: others read, nobody else writes
        Shared, // a reader in the middle of its transaction (with a rollback journal others write,
                // but cannot commit; with a write-ahead log they commit)
    };
    enum class Holder {
        ThisProcess, // a second connection of this process
        OtherProcess, // the sqlite3 program, as another program on the machine would
    };
    // Takes the lock and holds it until releaseLock(); true once it is held.
    bool holdLock(Lock lock, Holder holder = Holder::ThisProcess);
    void releaseLock();

    // Makes every operation ("INSERT", "UPDATE" or "DELETE") on the table fail the way a trigger
    // fails it: SQLite's constraint error, extended code 1811.
    bool failOn(const QString& table, const QString& operation);
    void removeFailures();

    // The disk of that connection is full: the file cannot grow beyond the pages it has now.
    static bool fillDisk(QSqlDatabase database);
    static bool freeDisk(QSqlDatabase database);

    // The file cannot be written, also not by root (made immutable where the file system allows).
    bool makeReadOnly();
    void makeWritable();

private:
    bool exec(const QString& sql);
    bool isLocked(Lock lock) const;

    QString m_file;
    QString m_connection;
    QStringList m_triggers;
    std::unique_ptr<QProcess> m_process;
    bool m_lockHeld = false;
    bool m_readOnly = false;
    bool m_immutable = false;
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::FaultInjector::Lock)
Q_DECLARE_METATYPE(testsupport::FaultInjector::Holder)
