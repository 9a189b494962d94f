#include "util/ClientVersion.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QVersionNumber>

class TestClientVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildVersionParses()
    {
        // The version pattern the store and the updater compare versions with.
        static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.([DR])(\\d+)_?.*$"));
        QVERIFY2(pattern.match(util::clientVersion()).hasMatch(), qPrintable(util::clientVersion()));
    }

    // The commit of the checked-out tree, which the build was made from, also after an
    // incremental build that followed a new commit.
    void carriesTheCommitOfTheBuild()
    {
        QProcess git;
        git.start(QStringLiteral("git"),
            { QStringLiteral("-C"), QStringLiteral(QV_SOURCE_DIR), QStringLiteral("rev-parse"),
                QStringLiteral("--short=9"), QStringLiteral("HEAD") });
        if (!git.waitForFinished(30000) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
            QSKIP("The source tree is no git checkout");
        const QString commit = QString::fromLatin1(git.readAllStandardOutput()).trimmed();
        QVERIFY2(util::clientVersion().endsWith(QLatin1Char('_') + commit),
            qPrintable(util::clientVersion() + QStringLiteral(" is not of ") + commit));
    }

    void versionToQVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVersionNumber>("expected");
        QTest::newRow("release") << "121.R5172_afee97e09" << QVersionNumber(121, 1, 5172);
        QTest::newRow("release without tail") << "66.R0" << QVersionNumber(66, 1, 0);
        QTest::newRow("development") << "121.D5172" << QVersionNumber(121, 0, 5172);
        QTest::newRow("tail without underscore") << "121.R5172xyz" << QVersionNumber(121, 1, 5172);
        QTest::newRow("number too big") << "99999999999.R7" << QVersionNumber(0, 1, 7);
        QTest::newRow("unknown letter") << "121.Z5172_afee97e09" << QVersionNumber();
        QTest::newRow("letter without digits") << "121.X5" << QVersionNumber();
        QTest::newRow("no major") << "Z5172" << QVersionNumber();
        QTest::newRow("empty") << "" << QVersionNumber();
    }

    void versionToQVersion()
    {
        QFETCH(QString, text);
        QFETCH(QVersionNumber, expected);
        QCOMPARE(util::clientVersionToQVersion(text), expected);
    }

    void versionOrder()
    {
        using util::clientVersionToQVersion;
        // A development build sorts below every release build of its major version.
        QVERIFY(clientVersionToQVersion("121.D9999") < clientVersionToQVersion("121.R1"));
        QVERIFY(clientVersionToQVersion("") < clientVersionToQVersion("0.D0"));
        QVERIFY(clientVersionToQVersion("93.R9999") < clientVersionToQVersion("94.R0"));
        QVERIFY(clientVersionToQVersion(util::clientVersion()) > clientVersionToQVersion("120.R99999"));
    }
};

QTEST_GUILESS_MAIN(TestClientVersion)
#include "tst_clientversion.moc"
