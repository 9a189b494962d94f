#include "support/Sqlite3.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// "quveraClient --logcat [path]" prints every stored log line, oldest first, and exits with 0.
class TestLogcat : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void makeLogDb(const QString& file)
    {
        bool ok = false;
        testsupport::sqlite3(file,
            "CREATE TABLE log ( rowid INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER, level "
            "INTEGER, "
            "app TEXT, pid TEXT, tid TEXT, category TEXT, message TEXT );"
            "INSERT INTO log VALUES (1, 3000, 2, 'quvera', '10', '11', 'proto.ws', 'third  ');"
            "INSERT INTO log VALUES (2, 1000, 4, 'quvera', '10', '11', 'service.StoreService', 'first');"
            "INSERT INTO log VALUES (3, 2000, 0, 'yealinkAdapter', '20', '21', 'YealinkSDK', "
            "'second');",
            &ok);
        QVERIFY(ok);
    }

    QStringList logcat(const QStringList& args, const QString& userDir)
    {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QV_USERDIR", userDir);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        client.setProcessEnvironment(env);
        client.start(QStringLiteral(QV_CLIENT_PATH), args);
        if (!client.waitForFinished(60000) || client.exitCode() != 0) {
            qWarning() << client.readAllStandardError();
            return { "failed" };
        }
        return QString::fromLocal8Bit(client.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    static QString time(qint64 ms)
    {
        return QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd hh:mm:ss.zzz");
    }

private Q_SLOTS:
    void printsEveryLineOldestFirst_data()
    {
        QTest::addColumn<bool>("explicitPath");
        QTest::newRow("given path") << true;
        QTest::newRow("user directory") << false;
    }

    void printsEveryLineOldestFirst()
    {
        QFETCH(bool, explicitPath);
        const QString userDir = m_dir.filePath(explicitPath ? "elsewhere" : "userdir");
        QDir().mkpath(userDir);
        const QString file = explicitPath ? m_dir.filePath("other.db") : userDir + "/log.db";
        makeLogDb(file);
        const QStringList args = explicitPath ? QStringList { "--logcat", file } : QStringList { "--logcat" };
        QCOMPARE(logcat(args, userDir),
            QStringList({
                QStringLiteral("[%1] [2] [quvera] [P10] [T11] [info] [service.StoreService] first")
                    .arg(time(1000)),
                QStringLiteral("[%1] [3] [yealinkAdapter] [P20] [T21] [debug] [YealinkSDK] second")
                    .arg(time(2000)),
                QStringLiteral("[%1] [1] [quvera] [P10] [T11] [critical] [proto.ws] third").arg(time(3000)),
            }));
    }

    void missingDatabasePrintsNothing()
    {
        QCOMPARE(logcat({ "--logcat", m_dir.filePath("missing.db") }, m_dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestLogcat)
#include "tst_logcat.moc"
