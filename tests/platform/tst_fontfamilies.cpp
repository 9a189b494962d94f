#include "platform/FontFamilies.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>

using namespace Qt::StringLiterals;

// The program's own icon font against the copy of it installed on this system (the build takes its
// face from that package). The rule has to be in place before the font database is first read, so
// the whole check is one test function.
class TestFontFamilies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSystemsCopyIsLeftOutAndTheProgramsOwnFaceServes()
    {
        QVERIFY2(QFile::exists(QStringLiteral(QV_ICON_FONT)), QV_ICON_FONT);
        QVERIFY(platform::hideSystemFontFamilies({ u"Material Icons"_s }));

        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.contains(u"Material Icons"_s));
        // Only that family: the other system fonts are still read.
        QVERIFY(!families.isEmpty());

        const int id = QFontDatabase::addApplicationFont(QStringLiteral(QV_ICON_FONT));
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList { u"Material Icons"_s });
        QVERIFY(QFontDatabase::families().contains(u"Material Icons"_s));
        // The icon "search" is drawn from the added face.
        const QRawFont face = QRawFont::fromFont(QFont(u"Material Icons"_s));
        QCOMPARE(face.familyName(), u"Material Icons"_s);
        QVERIFY(face.supportsCharacter(QChar(0xe8b6)));
    }
};

QTEST_MAIN(TestFontFamilies)
#include "tst_fontfamilies.moc"
