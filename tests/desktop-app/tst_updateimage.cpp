#include "desktop-app/update/UpdateArchive.h"
#include "desktop-app/update/UpdateSignature.h"
#include "support/UpdateImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::UpdateImage;
using Entries = QList<UpdateImage::Entry>;

Q_DECLARE_METATYPE(Entries)

// The two checks of an update image before its script runs: the signature and the unpacking
// that keeps every entry inside the unpack directory.
class TestUpdateImage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_keys;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_keys.isValid());
        QVERIFY(UpdateImage::makeKey(m_keys.filePath(u"other.pem"_s)));
    }

    void signature_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("signedBy");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("valid");
        const QByteArray image = UpdateImage::zip(UpdateImage::scriptEntries());
        QTest::newRow("signed by the release key") << image << "test"
                                                   << "none" << true;
        QTest::newRow("image changed after signing") << image << "test"
                                                     << "flipByte" << false;
        QTest::newRow("image cut short") << image << "test"
                                         << "truncateData" << false;
        QTest::newRow("signed by another key") << image << "other"
                                               << "none" << false;
        QTest::newRow("signature cut short") << image << "test"
                                             << "truncateSignature" << false;
        QTest::newRow("no signature") << image << "test"
                                      << "emptySignature" << false;
    }

    void signature()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, signedBy);
        QFETCH(QString, change);
        QFETCH(bool, valid);
        const QString key = signedBy == QLatin1String("test") ? UpdateImage::testKeyPath()
                                                              : m_keys.filePath(u"other.pem"_s);
        QByteArray signature = UpdateImage::sign(data, key);
        QVERIFY(!signature.isEmpty());
        if (change == QLatin1String("flipByte"))
            data[data.size() / 2] = char(data.at(data.size() / 2) ^ 0x01);
        else if (change == QLatin1String("truncateData"))
            data.chop(1);
        else if (change == QLatin1String("truncateSignature"))
            signature.chop(1);
        else if (change == QLatin1String("emptySignature"))
            signature.clear();
        const qv::UpdateSignature checker;
        QVERIFY(checker.hasKey());
        QCOMPARE(checker.verify(data, signature), valid);
    }

    void keyThatIsNoEd25519KeyVerifiesNothing()
    {
        const QByteArray data = "image";
        const QByteArray signature = UpdateImage::sign(data);
        const qv::UpdateSignature garbage(
            "-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----\n");
        QVERIFY(!garbage.hasKey());
        QVERIFY(!garbage.verify(data, signature));
    }

    void unpack_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("unpacked");
        using E = UpdateImage::Entry;
        const E script { u".updater/update.sh"_s, "#!/bin/bash\n", UpdateImage::Executable };

        QTest::newRow("files and folders") << UpdateImage::scriptEntries() << true;
        QTest::newRow("file without its folder entry") << Entries { E { u"a/b/c.txt"_s, "c" } } << true;
        QTest::newRow("link inside") << Entries { script, E { u"lib/v1/x"_s, "x" },
            E { u"lib/current"_s, "v1", UpdateImage::Link } }
                                     << true;
        QTest::newRow("link to a later link") << Entries { script, E { u"a"_s, "b", UpdateImage::Link },
            E { u"b"_s, ".updater", UpdateImage::Link } }
                                              << true;
        QTest::newRow("parent part") << Entries { script, E { u"../escape.txt"_s, "x" } } << false;
        QTest::newRow("parent part inside a path")
            << Entries { script, E { u"a/../../escape.txt"_s, "x" } } << false;
        QTest::newRow("parent part that stays inside")
            << Entries { script, E { u"a/../b.txt"_s, "x" } } << false;
        QTest::newRow("absolute name") << Entries { script, E { u"/tmp/escape.txt"_s, "x" } } << false;
        QTest::newRow("current folder part") << Entries { script, E { u"./b.txt"_s, "x" } } << false;
        QTest::newRow("link to a parent")
            << Entries { script, E { u"up"_s, "../..", UpdateImage::Link } } << false;
        QTest::newRow("absolute link")
            << Entries { script, E { u"etc"_s, "/etc", UpdateImage::Link } } << false;
        QTest::newRow("links that leave together") << Entries { script,
            E { u"sub/l"_s, "..", UpdateImage::Link }, E { u"sub/m"_s, "l/../..", UpdateImage::Link } }
                                                   << false;
        QTest::newRow("link to nothing")
            << Entries { script, E { u"dangling"_s, "missing", UpdateImage::Link } } << false;
        QTest::newRow("link then a file through it")
            << Entries { script, E { u"out"_s, "..", UpdateImage::Link }, E { u"out/escape.txt"_s, "x" } }
            << false;
    }

    void unpack()
    {
        QFETCH(Entries, entries);
        QFETCH(bool, unpacked);
        QTemporaryDir base;
        const QString root = base.filePath(u"unpack"_s);
        QVERIFY(QDir().mkdir(root));
        const QStringList before
            = QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        qv::UpdateArchive archive;
        const bool result = archive.unpack(UpdateImage::zip(entries), root);
        QVERIFY2(result == unpacked, qPrintable(archive.errorString()));
        // Nothing ever lands beside the unpack directory.
        QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QVERIFY(!QFile::exists(u"/tmp/escape.txt"_s));
        if (!unpacked)
            return;
        for (const UpdateImage::Entry& entry : entries) {
            const QFileInfo info(root + u'/' + entry.name);
            switch (entry.kind) {
            case UpdateImage::File:
            case UpdateImage::Executable: {
                QFile file(info.filePath());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), entry.content);
                QCOMPARE(info.isExecutable(), entry.kind == UpdateImage::Executable);
                break;
            }
            case UpdateImage::Directory:
                QVERIFY(info.isDir());
                break;
            case UpdateImage::Link:
                QVERIFY(info.isSymLink());
                QCOMPARE(QFile::encodeName(info.symLinkTarget()).endsWith(entry.content), true);
                break;
            }
        }
    }

    void notAnArchiveIsRefused()
    {
        QTemporaryDir dir;
        qv::UpdateArchive archive;
        QVERIFY(!archive.unpack("not a zip archive", dir.path()));
        QVERIFY(!archive.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUpdateImage)
#include "tst_updateimage.moc"
