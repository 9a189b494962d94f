// The built client on a small disk of its own (a tmpfs that the test mounts; tests run as root)
// that holds its user directory and fills up. While the client runs against the simulator
// program, the writes that the full disk refuses raise the disk-full toast and the store no longer
// claims to be ready, and what was stored stays as it was; at a start on a full (or read-only)
// disk, the client tells the user why it cannot start in a window of its own, waits for the user
// to close it and ends with 1.
#include "support/ClientProcess.h"
#include "support/Sqlite3.h"
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using testsupport::ClientProcess;

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString simulatorPath = QStringLiteral(QV_SIMULATOR_PATH);
const QString storeCredentials = QStringLiteral(QV_SOURCE_DIR "/scripts/store-credentials.sh");
const QString host = QStringLiteral("pbx133.quvera.test");
const QString password = QStringLiteral("Pa55-w0rd-7q");

// Reports the account's store state as it changes; the client loads it with its main view.
const char* const kStoreStateScript = R"(import QtQuick
import net.quvera.shell
import QtQml
Item {
    LoggingCategory { id: probe; name: "test.store" }
    Connections {
        target: CurrentAccount
        function onStoreStateChanged() { console.info(probe, "store state " + CurrentAccount.storeState) }
    }
    Component.onCompleted: console.info(probe, "store state " + CurrentAccount.storeState)
}
)";

// A tmpfs of its own, unmounted with the object.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& size)
    {
        m_mounted = m_dir.isValid()
            && QProcess::execute(QStringLiteral("mount"),
                   { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                       QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path() })
                == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), { QStringLiteral("-l"), m_dir.path() });
    }

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes a file until the disk takes no byte more.
    bool fill()
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
            O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(64 * 1024, 'x');
        qsizetype size = block.size();
        for (;;) {
            const ssize_t written = ::write(fd, block.constData(), size_t(size));
            if (written >= 0)
                continue;
            if (errno != ENOSPC || size == 1)
                break;
            size = qMax<qsizetype>(1, size / 16);
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    bool removeFiller() { return QFile::remove(filePath(QStringLiteral("filler"))); }

    bool makeReadOnly()
    {
        return QProcess::execute(QStringLiteral("mount"),
                   { QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path() })
            == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    }

    // The disk fills up after the store has opened, before the client signs in: from then on the
    // client's writes (at the latest those of the sign-in's synchronisation) cannot be stored. The
    // user sees the disk-full toast (which stays until closed), the store stays ready (a call in
    // progress and what is stored stay usable) and the database keeps what it held.
    void fullDiskWhileRunning()
    {
        SmallDisk disk(QStringLiteral("16m"));
        if (!disk.isMounted())
            QSKIP("mounting a tmpfs needs root");
        const QString user = disk.filePath(QStringLiteral("user"));
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, user, host, QStringLiteral("alice"), QStringLiteral("quvera-test"),
                         password }),
            0);
        // A row of the client's settings that no sign-in removes. The stored sign-in's own rows are
        // not: a sign-in with them deletes them once it succeeded, and that small write may still
        // fit in the write-ahead log's file after a checkpoint, full disk or not.
        const QString db = QDir(user).filePath(QStringLiteral("client.db"));
        bool inserted = false;
        testsupport::sqlite3(db,
            QStringLiteral("INSERT INTO settings (key, value, updated) VALUES ('test~kept', 'kept', 0);"),
            &inserted);
        QVERIFY(inserted);
        const QString script = m_home.filePath(QStringLiteral("store-state.qml"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kStoreStateScript);
        file.close();

        // The simulator is not there yet: the client opens its store and waits to connect.
        ClientProcess client(clientPath, { "--userDir", user, "--script", script });
        QVERIFY2(client.waitFor("store state 4"), client.output().constData());
        QVERIFY(disk.fill());
        ClientProcess simulator(
            simulatorPath, { "--address", "127.0.0.133", "--host", host, "--password", password });
        QVERIFY2(simulator.waitFor("Serving instance"), simulator.output().constData());

        // The client connects again by itself.
        QVERIFY2(client.waitFor("[Toast] Failed to store data, disk is nearly full", 120000),
            client.output().right(20000).constData());
        QCOMPARE(client.quit(), 0);

        QVERIFY(disk.removeFiller());
        QCOMPARE(testsupport::sqlite3(db, QStringLiteral("PRAGMA integrity_check;")), QStringList { "ok" });
        QCOMPARE(
            testsupport::sqlite3(db, QStringLiteral("SELECT value FROM settings WHERE key = 'test~kept';")),
            QStringList { "kept" });
    }

    // A start on a disk where the user directory cannot take a file: the client says why on
    // standard error and in a window of its own, which stays until the user closes it; then the
    // client ends with 1.
    void unwritableUserDirAtStart_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << false << "the disk that holds its data folder";
        QTest::newRow("read-only") << true << "it cannot write to its data folder";
    }

    void unwritableUserDirAtStart()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        SmallDisk disk(QStringLiteral("4m"));
        if (!disk.isMounted())
            QSKIP("mounting a tmpfs needs root");
        const QString user = disk.filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(user));
        QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());
        testsupport::XServer server;
        QVERIFY(!server.display().isEmpty());
        // xdotool finds the server through the environment it inherits.
        qputenv("DISPLAY", server.display().toLocal8Bit());

        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
        client.setProcessEnvironment(environment);
        client.start(clientPath, { QStringLiteral("--userDir"), user });
        QVERIFY(client.waitForStarted());
        const QString pid = QString::number(client.processId());

        QString window;
        QDeadlineTimer deadline(60000);
        while (window.isEmpty() && !deadline.hasExpired() && client.state() == QProcess::Running) {
            client.waitForFinished(250);
            window = testsupport::xdotool(
                { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid })
                         .section(u'\n', 0, 0);
        }
        const QByteArray errors = client.readAllStandardError();
        QVERIFY2(!window.isEmpty(), errors.constData());
        QCOMPARE(testsupport::xdotool({ QStringLiteral("getwindowname"), window }),
            QStringLiteral("quvera Client"));
        QVERIFY2(errors.contains(reason.toUtf8()), errors.constData());
        QVERIFY2(errors.contains(QDir::toNativeSeparators(user).toUtf8()), errors.constData());

        bool ok = false;
        testsupport::xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                                 QStringLiteral("key"), QStringLiteral("Return") },
            &ok);
        QVERIFY(ok);
        QVERIFY(client.waitForFinished(30000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 1);
    }

    void cleanup() { qunsetenv("DISPLAY"); }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
