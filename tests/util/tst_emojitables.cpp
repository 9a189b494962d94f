#include "util/emoji/EmojiTables.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using util::emoji::categoryEmojis;
using util::emoji::skinToneVariants;

namespace {

QString cps(std::initializer_list<char32_t> codePoints)
{
    QString s;
    for (char32_t cp : codePoints)
        s += QString::fromUcs4(&cp, 1);
    return s;
}

constexpr char32_t T1 = 0x1F3FB, T2 = 0x1F3FC, T3 = 0x1F3FD, T4 = 0x1F3FE, T5 = 0x1F3FF, ZWJ = 0x200D;
constexpr char32_t kMan = 0x1F468, kWoman = 0x1F469, kBoy = 0x1F466, kGirl = 0x1F467;

QStringList allCategoryEntries()
{
    QStringList all;
    for (const QString& name : util::emoji::categoryNames())
        all += categoryEmojis(name);
    return all;
}

} // namespace

class TestEmojiTables : public QObject
{
    Q_OBJECT

private slots:
    void categorySizes_data();
    void categorySizes();
    void categoriesAreDistinctAndClean();
    void unknownCategoryIsEmpty_data();
    void unknownCategoryIsEmpty();
    void categoryOrder();
    void lightTonedEntriesAreTheOnlyToned();
    void variantKeysArePeopleEntries();
    void variants_data();
    void variants();
    void personVariants();
    void emojiOnly_data();
    void emojiOnly();
};

void TestEmojiTables::categorySizes_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("size");
    QTest::newRow("activities") << u"Activities"_s << 62;
    QTest::newRow("animals") << u"Animals & Nature"_s << 118;
    QTest::newRow("flags") << u"Flags"_s << 265;
    QTest::newRow("food") << u"Food & Drink"_s << 106;
    QTest::newRow("objects") << u"Objects"_s << 134;
    QTest::newRow("people") << u"Smileys & People"_s << 330;
    QTest::newRow("symbols") << u"Symbols"_s << 126;
    QTest::newRow("places") << u"Travel & Places"_s << 149;
}

void TestEmojiTables::categorySizes()
{
    QFETCH(QString, category);
    QFETCH(int, size);
    QCOMPARE(categoryEmojis(category).size(), size);
}

void TestEmojiTables::categoriesAreDistinctAndClean()
{
    const QStringList all = allCategoryEntries();
    QCOMPARE(all.size(), 1290);
    QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), 1290);
    for (const QString& e : all) {
        QVERIFY2(!e.isEmpty() && !e.contains(QChar(0xFE0F)), qPrintable(e));
        QVERIFY(!e.contains(QChar(0x20E3)));
    }
    for (const QString& absent : { cps({ 0x2B50 }), cps({ 0x26A1 }), cps({ 0x1F3A4 }),
             cps({ kMan, ZWJ, 0x1F3A4 }), cps({ kWoman, ZWJ, 0x1F3A4 }), cps({ 0x263A }) })
        QVERIFY(!all.contains(absent));
}

void TestEmojiTables::unknownCategoryIsEmpty_data()
{
    QTest::addColumn<QString>("category");
    QTest::newRow("component group") << u"Component"_s;
    QTest::newRow("other case") << u"flags"_s;
    QTest::newRow("empty") << QString();
}

void TestEmojiTables::unknownCategoryIsEmpty()
{
    QFETCH(QString, category);
    QVERIFY(categoryEmojis(category).isEmpty());
}

void TestEmojiTables::categoryOrder()
{
    const QStringList people = categoryEmojis(u"Smileys & People"_s);
    QCOMPARE(people.first(), cps({ 0x1F600 }));
    QCOMPARE(people.at(13), cps({ 0x1F618 }));
    QCOMPARE(people.at(14), cps({ 0x1F970 }));
    QCOMPARE(people.last(), cps({ 0x1F48E }));
    QCOMPARE(categoryEmojis(u"Animals & Nature"_s).first(), cps({ 0x1F435 }));
    QCOMPARE(categoryEmojis(u"Food & Drink"_s).last(), cps({ 0x1F3FA }));
    QCOMPARE(categoryEmojis(u"Activities"_s).last(), cps({ 0x1F9F6 }));
    QCOMPARE(categoryEmojis(u"Objects"_s).first(), cps({ 0x1F507 }));
    QCOMPARE(categoryEmojis(u"Symbols"_s).last(), cps({ 0x1F535 }));

    const QStringList places = categoryEmojis(u"Travel & Places"_s);
    const qsizetype hourglass = places.indexOf(cps({ 0x23F3 }));
    QVERIFY(hourglass >= 0);
    QCOMPARE(places.mid(hourglass, 5),
        QStringList(
            { cps({ 0x23F3 }), cps({ 0x23F0 }), cps({ 0x1F55B }), cps({ 0x1F567 }), cps({ 0x1F550 }) }));

    const QStringList flags = categoryEmojis(u"Flags"_s);
    QCOMPARE(flags.mid(0, 4),
        QStringList({ cps({ 0x1F3C1 }), cps({ 0x1F6A9 }), cps({ 0x1F38C }), cps({ 0x1F3F4 }) }));
    const QStringList regions = flags.mid(4, 258);
    QCOMPARE(regions.first(), cps({ 0x1F1E6, 0x1F1E8 })); // AC
    QCOMPARE(regions.last(), cps({ 0x1F1FF, 0x1F1FC })); // ZW
    QVERIFY(std::is_sorted(regions.cbegin(), regions.cend()));
    QCOMPARE(flags.last(), cps({ 0x1F3F4, 0xE0067, 0xE0062, 0xE0077, 0xE006C, 0xE0073, 0xE007F }));
    for (const QString& f : flags.mid(262))
        QCOMPARE(f.toUcs4().size(), 7);
}

void TestEmojiTables::lightTonedEntriesAreTheOnlyToned()
{
    QStringList toned;
    for (const QString& e : allCategoryEntries()) {
        for (uint cp : e.toUcs4()) {
            if (cp >= T1 && cp <= T5)
                toned << e;
        }
    }
    QCOMPARE(toned,
        QStringList({ cps({ 0x1F575, T1 }), cps({ 0x1F574, T1 }), cps({ 0x1F3CC, T1 }), cps({ 0x26F9, T1 }),
            cps({ 0x1F3CB, T1 }), cps({ 0x1F590, T1 }) }));
}

void TestEmojiTables::variantKeysArePeopleEntries()
{
    const QStringList people = categoryEmojis(u"Smileys & People"_s);
    int keys = 0;
    for (const QString& name : util::emoji::categoryNames()) {
        for (const QString& e : categoryEmojis(name)) {
            if (skinToneVariants(e).isEmpty())
                continue;
            QCOMPARE(name, u"Smileys & People"_s);
            ++keys;
        }
    }
    QCOMPARE(keys, 101);
    QCOMPARE(util::emoji::skinToneVariantKeyCount(), 101);
}

void TestEmojiTables::variants_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<QStringList>("expected");

    const QString thumb = cps({ 0x1F44D });
    QTest::newRow("thumbs up") << thumb
                               << QStringList({ thumb, cps({ 0x1F44D, T1 }), cps({ 0x1F44D, T2 }),
                                      cps({ 0x1F44D, T3 }), cps({ 0x1F44D, T4 }), cps({ 0x1F44D, T5 }) });
    QTest::newRow("light-toned key") << cps({ 0x26F9, T1 })
                                     << QStringList({ cps({ 0x26F9, T1 }), cps({ 0x26F9, T2 }),
                                            cps({ 0x26F9, T3 }), cps({ 0x26F9, T4 }), cps({ 0x26F9, T5 }) });
    QTest::newRow("untoned base of a light-toned key") << cps({ 0x26F9 }) << QStringList();
    QTest::newRow("base with variation selector") << cps({ 0x26F9, 0xFE0F }) << QStringList();
    QTest::newRow("toned form") << cps({ 0x1F44D, T3 }) << QStringList();
    QTest::newRow("profession sequence") << cps({ kMan, ZWJ, 0x1F393 }) << QStringList();
    QTest::newRow("key with variation selector") << cps({ 0x1F44D, 0xFE0F }) << QStringList();
    QTest::newRow("emoji without tones") << cps({ 0x1F600 }) << QStringList();
    QTest::newRow("empty") << QString() << QStringList();
}

void TestEmojiTables::variants()
{
    QFETCH(QString, emoji);
    QFETCH(QStringList, expected);
    QCOMPARE(skinToneVariants(emoji), expected);
}

void TestEmojiTables::personVariants()
{
    const QStringList man = skinToneVariants(cps({ kMan }));
    QCOMPARE(man.size(), 117);
    QCOMPARE(man.mid(0, 8),
        QStringList(
            { cps({ kMan }), cps({ kMan, T1 }), cps({ kMan, T2 }), cps({ kMan, T3 }), cps({ kMan, T4 }),
                cps({ kMan, T5 }), cps({ kMan, ZWJ, 0x1F393 }), cps({ kMan, T1, ZWJ, 0x1F393 }) }));
    QCOMPARE(man.last(), cps({ kMan, ZWJ, kGirl, ZWJ, kGirl }));
    QCOMPARE(man.at(102), cps({ kMan, ZWJ, kWoman, ZWJ, kBoy }));

    const QStringList woman = skinToneVariants(cps({ kWoman }));
    QCOMPARE(woman.size(), 112);
    QCOMPARE(woman.last(), cps({ kWoman, ZWJ, kGirl, ZWJ, kGirl }));

    // No string stands in two lists; every list begins with its key.
    QSet<QString> seen;
    int total = 0;
    for (const QString& e : categoryEmojis(u"Smileys & People"_s)) {
        const QStringList list = skinToneVariants(e);
        if (list.isEmpty())
            continue;
        total += list.size();
        QCOMPARE(list.first(), e);
        for (const QString& v : list) {
            QVERIFY(!v.contains(QChar(0xFE0F)));
            QVERIFY2(!seen.contains(v), qPrintable(v));
            seen.insert(v);
        }
    }
    QCOMPARE(total, 817);
}

void TestEmojiTables::emojiOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("one emoji") << cps({ 0x1F600 }) << true;
    QTest::newRow("two emoji") << cps({ 0x1F600, 0x1F44D }) << true;
    QTest::newRow("blank between") << cps({ 0x1F600, u' ', 0x1F44D }) << false;
    QTest::newRow("toned") << cps({ 0x1F44D, T4 }) << true;
    QTest::newRow("family") << cps({ kMan, ZWJ, kWoman, ZWJ, kBoy }) << true;
    QTest::newRow("flag") << cps({ 0x1F1E9, 0x1F1EA }) << true;
    QTest::newRow("text presentation with selector") << cps({ 0x2764, 0xFE0F }) << true;
    QTest::newRow("keycap") << cps({ u'1', 0xFE0F, 0x20E3 }) << true;
    QTest::newRow("bare digit") << u"1"_s << false;
    QTest::newRow("subdivision flag")
        << cps({ 0x1F3F4, 0xE0067, 0xE0062, 0xE0077, 0xE006C, 0xE0073, 0xE007F }) << true;
    QTest::newRow("emoji and letter") << cps({ 0x1F600, u'a' }) << false;
    QTest::newRow("line feed") << cps({ 0x1F600, u'\n' }) << false;
    // Mended: empty text and letters of other scripts are no emoji.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("chinese") << u"\u4F60\u597D"_s << false;
    QTest::newRow("cyrillic") << u"\u043F\u0440\u0438\u0432\u0435\u0442"_s << false;
    QTest::newRow("joiner only") << cps({ ZWJ, 0xFE0F }) << false;
}

void TestEmojiTables::emojiOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(util::emoji::isEmojiOnly(text), expected);
}

QTEST_APPLESS_MAIN(TestEmojiTables)
#include "tst_emojitables.moc"
