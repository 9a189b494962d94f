#include "support/ClientProcess.h"
#include "support/FaultInjector.h"
#include "support/Sqlite3.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using testsupport::FaultInjector;
using testsupport::sqlite3;

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
constexpr int StartTimeout = 60000;

// Loaded by the client with its main view: reports every 250 ms the longest time its event loop
// went without serving a 20 ms timer, and the store state.
const char* const kLatencyScript = R"(import QtQuick
import net.quvera.shell
import QtQml
Item {
    property real last: Date.now()
    property real worst: 0
    LoggingCategory { id: probe; name: "test.latency" }
    Timer {
        interval: 20; repeat: true; running: true
        onTriggered: { const now = Date.now(); worst = Math.max(worst, now - last); last = now }
    }
    Timer {
        interval: 250; repeat: true; running: true
        onTriggered: { console.info(probe, "latency " + Math.round(worst) + " store " + CurrentAccount.storeState); worst = 0 }
    }
}
)";

// The built client on its own user directory.
class Client : public testsupport::ClientProcess
{
public:
    explicit Client(const QStringList& arguments)
        : ClientProcess(clientPath, arguments)
    { }

    // The event-loop stalls that the script reported, in milliseconds, in order.
    QList<int> latencies() const
    {
        static const QRegularExpression line(QStringLiteral("latency (\\d+) store"));
        QList<int> result;
        auto it = line.globalMatch(QString::fromUtf8(output()));
        while (it.hasNext())
            result << it.next().captured(1).toInt();
        return result;
    }
};

} // namespace

// The client started on a client database that another program holds with BEGIN EXCLUSIVE: it
// deletes nothing, its view keeps running, and it opens the store once the lock is gone, or ends
// in StoreFailure with its toast when the lock stays.
class TestLockedStore : public QObject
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

    void lockedDatabase_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("lock released while the client waits") << true;
        QTest::newRow("lock kept") << false;
    }

    void lockedDatabase()
    {
        QFETCH(bool, released);
        QTemporaryDir userDir;
        const QString script = userDir.filePath("latency.qml");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kLatencyScript);
        file.close();
        const QString user = userDir.filePath("user");
        const QStringList arguments { "--userDir", user, "--script", script };
        const QString db = QDir(user).filePath("client.db");

        // A first run makes the database; the user's rows are added to it.
        {
            Client first(arguments);
            QVERIFY2(first.waitFor("store 4"), first.output().constData());
            QCOMPARE(first.quit(), 0);
        }
        bool ok = false;
        sqlite3(db,
            "INSERT INTO role (id, name) VALUES (1, 'kept');"
            "INSERT INTO roster (name, username, type) VALUES ('users/user-1', 'anna', 0), "
            "('users/user-2', 'bob', 0);",
            &ok);
        QVERIFY(ok);

        FaultInjector faults(db);
        QVERIFY(faults.holdLock(FaultInjector::Lock::Exclusive, FaultInjector::Holder::OtherProcess));
        Client client(arguments);
        QVERIFY2(client.waitFor("cannot be used now"), client.output().constData());
        // The view runs while the store waits.
        QVERIFY2(client.waitFor("latency", StartTimeout), client.output().constData());
        QDeadlineTimer watching(3000);
        while (!watching.hasExpired())
            client.waitFor("never printed", int(watching.remainingTime()));
        QVERIFY(client.latencies().size() >= 8);
        QVERIFY2(!client.output().contains("store 4"), client.output().constData());

        if (released) {
            faults.releaseLock();
            QVERIFY2(client.waitFor("store 4"), client.output().constData());
        } else {
            QVERIFY2(client.waitFor("store 1", 30000), client.output().constData());
            QVERIFY2(client.waitFor("Nothing was deleted"), client.output().constData());
        }
        QList<int> latencies = client.latencies();
        latencies.removeFirst(); // the view settling in
        const int worst = *std::max_element(latencies.cbegin(), latencies.cend());
        qInfo() << "longest event-loop stall of the client while the database was locked:" << worst
                << "ms over" << latencies.size() * 250 << "ms";
        // Waiting for the lock in one statement as the driver does by default would stall for 5 s;
        // the bound leaves room for a loaded machine.
        QVERIFY2(worst < 2500, qPrintable(QString::number(worst)));
        QCOMPARE(client.quit(), 0);
        faults.releaseLock();

        QVERIFY(QFile::exists(db));
        QCOMPARE(sqlite3(db, "SELECT name FROM role;"), QStringList { "kept" });
        QCOMPARE(
            sqlite3(db, "SELECT count(*) FROM roster WHERE name LIKE 'users/user-_';"), QStringList { "2" });
        QCOMPARE(QDir(user).entryList({ "client-replaced-*" }, QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestLockedStore)
#include "tst_lockedstore.moc"
