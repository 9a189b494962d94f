/*
 * Checks the lookup that turns an icon name into a string holding its code point, and gives an
 * empty string for a name it lacks. Known names are compared by code point, aliases with each
 * other, and near misses must find nothing.
 */
#include "util/icons/MaterialIcons.h"

#include <QTest>

using namespace Qt::StringLiterals;
using util::icons::materialCodePoint;

class TestMaterialIcons : public QObject
{
    Q_OBJECT

private slots:
    void codePoints_data();
    void codePoints();
    void sharedGlyphs();
    void absentNames_data();
    void absentNames();
};

void TestMaterialIcons::codePoints_data()
{
    QTest::addColumn<QString>("name");
    // A uint, since a code point above 0xFFFF does not fit into one QChar.
    QTest::addColumn<uint>("codePoint");
    QTest::newRow("own first") << u"phone_outgoing"_s << 0xEC00u;
    QTest::newRow("own missed") << u"phone_incoming_missed"_s << 0xEC02u;
    QTest::newRow("own switch device") << u"phone_switchdevice"_s << 0xEC07u;
    QTest::newRow("own last") << u"ai"_s << 0xEC08u;
    QTest::newRow("digits first") << u"10k"_s << 0xE951u;
    QTest::newRow("zoom_out_map") << u"zoom_out_map"_s << 0xE56Bu;
    QTest::newRow("lowest") << u"error"_s << 0xE000u;
    QTest::newRow("no_luggage") << u"no_luggage"_s << 0xF23Bu;
    QTest::newRow("font's own spelling") << u"wb_twighlight"_s << 0xEA02u;
    QTest::newRow("correct spelling") << u"wb_twilight"_s << 0xE1C6u;
    QTest::newRow("above the basic plane") << u"goat"_s << 0x10FFFDu;
    QTest::newRow("used by the views") << u"picture_as_pdf"_s << 0xE415u;
}

void TestMaterialIcons::codePoints()
{
    QFETCH(QString, name);
    QFETCH(uint, codePoint);
    const QString value = materialCodePoint(name);
    // toUcs4 joins surrogate pairs, so the comparison with a one-element list also fails on an
    // empty result or an extra character.
    QCOMPARE(value.toUcs4(), QList<uint>({ codePoint }));
    // Above 0xFFFF the string needs two UTF-16 units. For 0x10FFFD the offset is 0xFFFFD, which
    // splits into 0xD800 + 0x3FF and 0xDC00 + 0x3FD.
    if (codePoint > 0xFFFF) {
        QCOMPARE(value.size(), 2);
        QCOMPARE(value.at(0).unicode(), 0xDBFF);
        QCOMPARE(value.at(1).unicode(), 0xDFFD);
    }
}

void TestMaterialIcons::sharedGlyphs()
{
    // Two names may share a glyph; both must then return the same string.
    QCOMPARE(materialCodePoint(u"airplanemode_on"_s), materialCodePoint(u"airplanemode_active"_s));
    QCOMPARE(materialCodePoint(u"airplanemode_on"_s), QString(QChar(0xE195)));
    QCOMPARE(materialCodePoint(u"more_horiz"_s), materialCodePoint(u"keyboard_control"_s));
}

void TestMaterialIcons::absentNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("capitalised") << u"Phone"_s;
    QTest::newRow("upper case") << u"ZOOM_OUT_MAP"_s;
    QTest::newRow("leading blank") << u" phone"_s;
    QTest::newRow("trailing blank") << u"phone "_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("not latin") << u"ph\u00F6ne"_s;
    // The match must be exact: a search that settles for the nearest entry would return
    // zoom_out_map here.
    QTest::newRow("prefix of a name") << u"zoom_out_ma"_s;
}

void TestMaterialIcons::absentNames()
{
    QFETCH(QString, name);
    QVERIFY(materialCodePoint(name).isEmpty());
}

// Runs without an application object, so the lookup must not depend on one.
QTEST_APPLESS_MAIN(TestMaterialIcons)
#include "tst_materialicons.moc"
