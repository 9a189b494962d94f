/*
 * Builds signed update images in temporary user folders, puts the marker file doupdate beside them
 * and checks what becomes of both. Four of the tests call installUpdate directly; the other two
 * start the real client program and watch its output and exit code. A script that has run leaves
 * the file update-ran in the user folder, so the presence of that file tells an installed update
 * from a refused one. Each test makes its own user folder; only the home folder and a second
 * signing key are shared, and initTestCase sets them up before the first test.
 */
#include "desktop-app/UpdateInstallation.h"
#include "support/ClientProcess.h"
#include "support/UpdateImage.h"
#include "util/ClientVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::UpdateImage;
using Entries = QList<UpdateImage::Entry>;

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);

// Replaces what the file held. A short write counts as a failure, and the file is closed when the
// function returns, so a client started afterwards finds the content.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that can't be opened reads as empty, so a caller can't tell it from an empty one; the
// tests compare with non-empty text, which a missing file fails.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A good image whose readme tells it apart.
Entries imageEntries(const QByteArray& readme)
{
    Entries entries = UpdateImage::scriptEntries();
    for (UpdateImage::Entry& entry : entries) {
        if (entry.name == u"share/readme.txt"_s)
            entry.content = readme;
    }
    return entries;
}

// Puts an image and its signature into dir.
bool addImage(const QString& dir, const QString& name, const QByteArray& image, const QByteArray& signature)
{
    return writeFile(dir + u'/' + name, image) && writeFile(dir + u'/' + name + u".sig"_s, signature);
}

// The signature is made over the finished archive bytes, the same bytes that are written to disk,
// so any later change to the image breaks the match.
bool addSignedImage(const QString& dir, const QString& name, const Entries& entries)
{
    const QByteArray image = UpdateImage::zip(entries);
    return addImage(dir, name, image, UpdateImage::sign(image));
}

// Takes in hidden entries too, so a leftover whose name starts with a dot also fails a comparison,
// and sorts by name so that the result can be compared with a fixed list.
QStringList listing(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The folders that images are unpacked into, told by their name prefix; an empty list means that
// no unpacked image was left behind.
QStringList unpackDirs(const QString& dir)
{
    return QDir(dir).entryList({ u"quveraClient_update_*"_s }, QDir::Dirs);
}

} // namespace

// The installation of a downloaded update at the next start: which image is taken, what is left
// behind, and the started client's behaviour on good and bad images.
class TestUpdateInstallation : public QObject
{
    Q_OBJECT

private:
    // Both folders live as long as the test object, since every client started by a test may still
    // use the home folder.
    QTemporaryDir m_home;
    QTemporaryDir m_keys;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before any client is started, so that child processes inherit it and keep their data
        // out of the real home folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
        // A key other than the one at testKeyPath, for the image that carries a well-formed
        // signature from the wrong signer.
        QVERIFY(UpdateImage::makeKey(m_keys.filePath(u"other.pem"_s)));
    }

    // The image named in the marker, else the last by name; the marker goes, the images stay.
    void markerChoosesImage_data()
    {
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("installed");
        QTest::newRow("first of two")
            << QStringList { u"quvera-a.zip"_s, u"quvera-b.zip"_s } << "quvera-a.zip"
            << "quvera-a.zip";
        QTest::newRow("second of two")
            << QStringList { u"quvera-a.zip"_s, u"quvera-b.zip"_s } << "quvera-b.zip"
            << "quvera-b.zip";
        // The letter case differs on purpose: by character code "Q" sorts before "q", which would
        // make quvera-a.zip the last. Expecting Quvera-B.zip pins an order that ignores case.
        QTest::newRow("named image missing: last by name")
            << QStringList { u"Quvera-B.zip"_s, u"quvera-a.zip"_s } << "quvera-gone.zip"
            << "Quvera-B.zip";
        // The marker counts by being there, even with nothing in it.
        QTest::newRow("empty marker: last by name")
            << QStringList { u"quvera-a.zip"_s, u"quvera-c.zip"_s } << ""
            << "quvera-c.zip";
    }

    void markerChoosesImage()
    {
        QFETCH(QStringList, images);
        QFETCH(QString, marker);
        QFETCH(QString, installed);
        QTemporaryDir userDir;
        // Each image carries its own file name as its readme, so the unpacked readme later shows
        // which image was taken.
        for (const QString& image : images)
            QVERIFY(addSignedImage(userDir.path(), image, imageEntries(image.toUtf8())));
        QVERIFY(writeFile(userDir.filePath(u"doupdate"_s), marker.toUtf8()));

        QVERIFY(installUpdate({ clientPath }, QDir(userDir.path()), u"/opt/quvera-test"_s, userDir.path()));
        // The script runs as a process of its own and may finish after installUpdate has returned,
        // hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(userDir.filePath(u"update-ran"_s)), 30000);
        // The script's arguments, one per line: first the installation folder, then the folder the
        // image was unpacked into. value() gives an empty array for a missing line, so a short
        // file fails the comparison instead of stopping the program.
        const QList<QByteArray> arguments = readFile(userDir.filePath(u"update-ran"_s)).split('\n');
        QCOMPARE(arguments.value(0), QByteArray("/opt/quvera-test"));
        QCOMPARE(
            readFile(QString::fromUtf8(arguments.value(1)) + u"/share/readme.txt"_s), installed.toUtf8());
        QVERIFY(!QFile::exists(userDir.filePath(u"doupdate"_s)));
        for (const QString& image : images)
            QVERIFY(QFile::exists(userDir.filePath(image)));
    }

    // A signed image is installed only when it is not older than the running client: the version
    // it carries decides, in the form of the build's version text.
    void olderImageIsNotInstalled_data()
    {
        // The rows are derived from the running version, so they hold for any build. With major
        // 121 and micro 5172, for example, "next build" is 121.R5173_next and "earlier build" is
        // 121.R5171_old.
        const QString running = util::clientVersion();
        const QVersionNumber parts = util::clientVersionToQVersion(running);
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("installed");
        QTest::newRow("newer release") << UpdateImage::newerVersion().toUtf8() << true;
        QTest::newRow("same version") << running.toUtf8() << true;
        QTest::newRow("next build")
            << u"%1.R%2_next"_s.arg(parts.majorVersion()).arg(parts.microVersion() + 1).toUtf8() << true;
        QTest::newRow("with a line end") << (UpdateImage::newerVersion() + u'\n').toUtf8() << true;
        QTest::newRow("older release") << UpdateImage::olderVersion().toUtf8() << false;
        QTest::newRow("earlier build")
            << u"%1.R%2_old"_s.arg(parts.majorVersion()).arg(parts.microVersion() - 1).toUtf8() << false;
        // Its number is one higher than the running build's, yet it is refused: the letter D
        // instead of R decides before the number does.
        QTest::newRow("development build of the same major")
            << u"%1.D%2_dev"_s.arg(parts.majorVersion()).arg(parts.microVersion() + 1).toUtf8() << false;
        QTest::newRow("no version") << QByteArray() << false;
        QTest::newRow("version that does not parse") << QByteArray("121.Z5172_afee97e09") << false;
    }

    void olderImageIsNotInstalled()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, installed);
        QTemporaryDir userDir;
        Entries entries = UpdateImage::scriptEntries(QString::fromUtf8(version));
        // Takes the version entry out altogether, so that this row tests an image without a
        // version file rather than one with an empty file.
        if (version.isEmpty())
            entries.removeIf(
                [](const UpdateImage::Entry& entry) { return entry.name == u".updater/version"_s; });
        QVERIFY(addSignedImage(userDir.path(), u"quvera-a.zip"_s, entries));
        QVERIFY(writeFile(userDir.filePath(u"doupdate"_s), "quvera-a.zip"));

        // The result tells whether an installation was begun; the marker must be gone in both
        // cases, or every start would try the same image again.
        QCOMPARE(installUpdate({ clientPath }, QDir(userDir.path()), u"/opt/quvera-test"_s, userDir.path()),
            installed);
        QVERIFY(!QFile::exists(userDir.filePath(u"doupdate"_s)));
        if (installed) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(userDir.filePath(u"update-ran"_s)), 30000);
        } else {
            // Nothing of a refused image stays unpacked; the image waits for the next start's clean-up.
            QCOMPARE(unpackDirs(userDir.path()), QStringList());
            QVERIFY(QFile::exists(userDir.filePath(u"quvera-a.zip"_s)));
        }
    }

    // Without a marker every image goes, whatever its letter case, with its signature.
    void withoutMarkerImagesAreDeleted()
    {
        QTemporaryDir userDir;
        for (const QString& image : { u"quvera-a.zip"_s, u"quvera-b.zip"_s, u"QUVERA-C.ZIP"_s })
            QVERIFY(addSignedImage(userDir.path(), image, imageEntries("x")));
        // Two files that must survive: an archive whose name doesn't fit the images' pattern, and
        // the client's own data. The comparison of the whole listing also shows that the
        // signatures went.
        QVERIFY(writeFile(userDir.filePath(u"notes.zip"_s), "other"));
        QVERIFY(writeFile(userDir.filePath(u"client.db"_s), "db"));
        QVERIFY(!installUpdate({ clientPath }, QDir(userDir.path()), u"/opt/quvera-test"_s, userDir.path()));
        QCOMPARE(listing(userDir.path()), (QStringList { u"client.db"_s, u"notes.zip"_s }));
    }

    void markerWithoutImageIsDeleted()
    {
        QTemporaryDir userDir;
        QVERIFY(writeFile(userDir.filePath(u"doupdate"_s), "quvera-a.zip"));
        QVERIFY(!installUpdate({ clientPath }, QDir(userDir.path()), u"/opt/quvera-test"_s, userDir.path()));
        QCOMPARE(listing(userDir.path()), QStringList());
    }

    // "--noUpdate" leaves the update waiting; the next start without it installs it.
    void noUpdateLeavesEverything()
    {
        QTemporaryDir userDir;
        QVERIFY(addSignedImage(userDir.path(), u"quvera-a.zip"_s, imageEntries("a")));
        QVERIFY(writeFile(userDir.filePath(u"doupdate"_s), "quvera-a.zip"));
        const QStringList before = listing(userDir.path());
        {
            // The inner block ends the first client before the second one starts on the same user
            // folder.
            testsupport::ClientProcess client(
                clientPath, { u"--userDir"_s, userDir.path(), u"--noUpdate"_s });
            QVERIFY2(client.waitFor("installationid:"), client.output().constData());
            QCOMPARE(client.quit(), 0);
        }
        // Checked name by name, so files that the client itself adds to the folder don't matter.
        for (const QString& name : before)
            QVERIFY2(QFile::exists(userDir.filePath(name)), qPrintable(name));
        QCOMPARE(readFile(userDir.filePath(u"doupdate"_s)), QByteArray("quvera-a.zip"));
        QCOMPARE(unpackDirs(userDir.path()), QStringList());
        QVERIFY(!QFile::exists(userDir.filePath(u"update-ran"_s)));

        testsupport::ClientProcess client(clientPath, { u"--userDir"_s, userDir.path() });
        // This client is not told to quit: with an update to install, it has to end by itself,
        // with code 0.
        QVERIFY(client.finish());
        QCOMPARE(client.process().exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(userDir.filePath(u"update-ran"_s)), 30000);
    }

    // A bad image ends in a normal start: the marker goes, the image stays until the next start,
    // nothing of it runs and nothing of it is left unpacked.
    void badImageStartsNormally_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("tampered image") << "tampered";
        QTest::newRow("wrong signature") << "otherKey";
        QTest::newRow("no signature") << "noSignature";
        QTest::newRow("path leaving the folder") << "parentPath";
        QTest::newRow("link leaving the folder") << "parentLink";
        QTest::newRow("no update script") << "noScript";
        QTest::newRow("script is a link leaving the folder") << "scriptLink";
        QTest::newRow("not an archive") << "notArchive";
    }

    void badImageStartsNormally()
    {
        QFETCH(QString, fault);
        QTemporaryDir base;
        // The user folder lies one level below base, so that a link target can be outside it and
        // still inside the temporary folder.
        const QString userDir = base.filePath(u"user"_s);
        QVERIFY(QDir().mkdir(userDir));
        Entries entries = imageEntries("bad");
        if (fault == QLatin1String("parentPath"))
            entries.append({ u"../escaped.txt"_s, "x" });
        else if (fault == QLatin1String("parentLink"))
            entries.append({ u"share/up"_s, "../../..", UpdateImage::Link });
        else if (fault == QLatin1String("noScript"))
            entries.removeIf(
                [](const UpdateImage::Entry& entry) { return entry.name.startsWith(u".updater"_s); });
        else if (fault == QLatin1String("scriptLink")) {
            // From .updater in the unpacked folder, "../../../outside.sh" climbs to the unpacked
            // folder, then to user, then to base, and so reaches this file. If it were run, its
            // second argument would be the unpacked folder, whose parent is user, and update-ran
            // would appear there.
            QVERIFY(writeFile(
                base.filePath(u"outside.sh"_s), "#!/bin/bash\ntouch \"$(dirname \"$2\")/update-ran\"\n"));
            entries.removeIf(
                [](const UpdateImage::Entry& entry) { return entry.name == u".updater/update.sh"_s; });
            entries.append({ u".updater/update.sh"_s, "../../../outside.sh", UpdateImage::Link });
        }
        QByteArray image
            = fault == QLatin1String("notArchive") ? QByteArray("no archive") : UpdateImage::zip(entries);
        // Signed before the tampering below. The rows with bad entries or no archive get a valid
        // signature, so a wrong signature can't be the reason for their refusal.
        QByteArray signature = UpdateImage::sign(image,
            fault == QLatin1String("otherKey") ? m_keys.filePath(u"other.pem"_s)
                                               : UpdateImage::testKeyPath());
        QVERIFY(!signature.isEmpty());
        // Flips the lowest bit of the middle byte: the size stays the same and only the content no
        // longer fits the signature.
        if (fault == QLatin1String("tampered"))
            image[image.size() / 2] = char(image.at(image.size() / 2) ^ 0x01);
        QVERIFY(addImage(userDir, u"quvera-bad.zip"_s, image, signature));
        if (fault == QLatin1String("noSignature"))
            QVERIFY(QFile::remove(userDir + u"/quvera-bad.zip.sig"_s));
        QVERIFY(writeFile(userDir + u"/doupdate"_s, "quvera-bad.zip"));

        {
            testsupport::ClientProcess client(clientPath, { u"--userDir"_s, userDir });
            // Reaching this output shows that the client went on to a normal start instead of
            // ending for an update.
            QVERIFY2(client.waitFor("installationid:"), client.output().constData());
            QCOMPARE(client.quit(), 0);
        }
        QVERIFY(!QFile::exists(userDir + u"/doupdate"_s));
        QVERIFY(QFile::exists(userDir + u"/quvera-bad.zip"_s));
        QCOMPARE(unpackDirs(userDir), QStringList());
        QVERIFY(!QFile::exists(userDir + u"/update-ran"_s));
        QVERIFY(!QFile::exists(base.filePath(u"escaped.txt"_s)));
        // Nothing with the product's name may turn up beside the user folder either.
        QCOMPARE(listing(base.path()).filter(u"quvera"_s), QStringList());

        // The following start, finding no marker, deletes the image.
        testsupport::ClientProcess again(clientPath, { u"--userDir"_s, userDir });
        QVERIFY2(again.waitFor("installationid:"), again.output().constData());
        QCOMPARE(again.quit(), 0);
        // The pattern also covers the .sig file, so the signature has to go together with its
        // image.
        QCOMPARE(QDir(userDir).entryList({ u"quvera*"_s }, QDir::Files), QStringList());
    }
};

// Runs on a QCoreApplication, so the test program itself needs no display.
QTEST_GUILESS_MAIN(TestUpdateInstallation)
#include "tst_updateinstallation.moc"
