// The support information zip, made from a user directory that holds what must stay out of it
// (databases with their journals and write-ahead files, locks, archives, the API token, the SIP
// stack's configuration and key stores, hidden files, an earlier bundle and a leftover staging
// directory) beside what belongs in it, and a log database whose latest lines are still only in
// its write-ahead file.
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/toast/ToastService.h"
#include "support/FakeDesktop.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"
#include "ui/support/SupportInformationController.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <JlCompress.h>

using namespace Qt::StringLiterals;

namespace {

bool writeFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}

// The files of a zip (no directory entries), sorted.
QStringList filesOf(const QString& zip)
{
    QStringList files;
    for (const QString& entry : JlCompress::getFileList(zip)) {
        if (!entry.endsWith(u'/'))
            files << entry;
    }
    files.sort();
    return files;
}

} // namespace

class TestSupportInformation : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    std::unique_ptr<FakeDesktop> desktop;
    ui::SupportInformationController* controller = nullptr;
    QTemporaryDir downloads;
    QSqlDatabase logWriter;

    QString userDir() const { return f->dir.path(); }

    // Runs the controller and waits for its end; the zip's path, empty on failure.
    QString create(const QString& folder)
    {
        QSignalSpy finished(controller, &ui::SupportInformationController::finished);
        controller->createSupportInformation(folder);
        if (!finished.wait(30000))
            return u"(no end)"_s;
        return finished.first().first().toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        desktop = std::make_unique<FakeDesktop>();
        f = std::make_unique<StoreFixture>();
        f->start();
        controller = new ui::SupportInformationController;
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->initController();

        const QStringList leftOut { u"client.db-journal"_s, u"client.db-wal"_s, u"client.db-shm"_s,
            u"client.lock"_s, u"apitoken.json"_s, u"update.dmg"_s, u"setup.exe"_s, u"a.tar"_s, u"c.bz2"_s,
            u"state.dat"_s, u"tmp~x"_s, u".hidden"_s, u"cache.db/inner.txt"_s, u"sip/linphonerc"_s,
            u"sip/linphonerc.bak"_s, u"sip/linphone.db"_s, u"sip/zrtp-secrets.db"_s, u"sip/lime.sqlite3"_s,
            u"quveraSupportInfo.zip"_s, u"quveraSupportInfo/leftover.txt"_s };
        const QStringList kept { u"notes.txt"_s, u"b.tar.gz"_s, u"logs/app.txt"_s, u"sip/tones/ring.wav"_s };
        for (const QString& name : leftOut + kept)
            QVERIFY(writeFile(QDir(userDir()).filePath(name)));

        // The log database as its writer keeps it: its latest lines only in the write-ahead file.
        const QString logDb = QDir(userDir()).filePath(u"log.db"_s);
        f->account()->environment()->setLogDbPath(logDb);
        logWriter = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"logWriter"_s);
        logWriter.setDatabaseName(logDb);
        QVERIFY(logWriter.open());
        QSqlQuery query(logWriter);
        QVERIFY(query.exec(u"PRAGMA journal_mode=WAL"_s));
        QVERIFY(query.exec(u"PRAGMA wal_autocheckpoint=0"_s));
        QVERIFY(query.exec(u"CREATE TABLE log (id INTEGER PRIMARY KEY, line TEXT)"_s));
        QVERIFY(query.exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s));
        for (int i = 1; i <= 50; ++i)
            QVERIFY(query.exec(u"INSERT INTO log (line) VALUES ('line %1')"_s.arg(i)));
        QVERIFY(QFileInfo(logDb + u"-wal"_s).size() > 0);
    }

    void cleanupTestCase()
    {
        logWriter.close();
        logWriter = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"logWriter"_s);
        f.reset();
        desktop.reset();
    }

    // Only the allowed files, the log database with its latest lines, the system information; the
    // zip lands in a folder whose name holds "#", which is opened by its file URL.
    void bundleHoldsOnlyTheAllowedFiles()
    {
        const QString folder = downloads.filePath(u"support #1"_s);
        QVERIFY(QDir().mkpath(folder));
        QSignalSpy toasts(f->toasts, &service::ToastService::success);
        const QString zip = create(QUrl::fromLocalFile(folder).toString());
        QCOMPARE(zip, QDir(folder).filePath(u"quveraSupportInfo.zip"_s));

        QStringList expected { u"log.db"_s, u"systemInfo.txt"_s, u"notes.txt"_s, u"b.tar.gz"_s,
            u"logs/app.txt"_s, u"sip/tones/ring.wav"_s };
        // Written by the settings store at its start: a plain file that belongs in the bundle.
        if (QFileInfo::exists(QDir(userDir()).filePath(u"installationid"_s)))
            expected << u"installationid"_s;
        expected.sort();
        QCOMPARE(filesOf(zip), expected);

        QTemporaryDir unpacked;
        QVERIFY(!JlCompress::extractFile(zip, u"log.db"_s, unpacked.filePath(u"log.db"_s)).isEmpty());
        bool ok = false;
        const QStringList rows
            = testsupport::sqlite3(unpacked.filePath(u"log.db"_s), u"SELECT count(*) FROM log;"_s, &ok);
        QVERIFY(ok);
        QCOMPARE(rows, QStringList { u"50"_s });
        QCOMPARE(
            testsupport::sqlite3(unpacked.filePath(u"log.db"_s), u"SELECT line FROM log WHERE id = 50;"_s),
            QStringList { u"line 50"_s });

        QVERIFY(!QFileInfo::exists(QDir(userDir()).filePath(u"quveraSupportInfo"_s)));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString(), u"Support information saved in the download folder."_s);
        QTRY_COMPARE(
            desktop->opened(), QStringList { QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded) });
    }

    // Into the user directory itself, twice: the second zip takes the next name, leaves the first
    // as it was and does not carry it.
    void earlierBundlesStay()
    {
        const QString first = create(userDir());
        QCOMPARE(first, QDir(userDir()).filePath(u"quveraSupportInfo(1).zip"_s));
        const QByteArray before = hashOf(first);
        const QString second = create(userDir());
        QCOMPARE(second, QDir(userDir()).filePath(u"quveraSupportInfo(2).zip"_s));
        QCOMPARE(hashOf(first), before);
        for (const QString& file : filesOf(second))
            QVERIFY2(!file.startsWith(u"quveraSupportInfo"_s), qPrintable(file));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no folder") << QString();
        QTest::newRow("folder that cannot be written") << u"/proc/quvera-support"_s;
    }

    // A warning toast, no zip, no staging directory left behind.
    void failures()
    {
        QFETCH(QString, folder);
        QSignalSpy warnings(f->toasts, &service::ToastService::warning);
        if (folder.isEmpty()) {
            controller->createSupportInformation(folder);
        } else {
            QCOMPARE(create(folder), QString());
        }
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), u"Failed to create support information."_s);
        QCOMPARE(warnings.first().at(2).toString(), u"supportinfo"_s);
        QVERIFY(!QFileInfo::exists(QDir(userDir()).filePath(u"quveraSupportInfo"_s)));
    }
};

QTEST_MAIN(TestSupportInformation)
#include "tst_supportinformation.moc"
