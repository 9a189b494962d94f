#include <QRegularExpression>
#include <QTest>

#include "util/ClientVersion.h"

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
};

QTEST_GUILESS_MAIN(TestClientVersion)
#include "tst_clientversion.moc"
