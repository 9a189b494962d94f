/*
 * Checks the text converter of the user interface: emoticons and emoji, links and Markdown, phone
 * numbers, durations, plain-text reduction, the recent-emoji list and local times. One
 * ConverterFixture lives for the whole run and supplies theme, settings store and account, while
 * init() resets the shared state and takes a new converter before each test and data row. The data
 * functions run before that init(), so they cannot use its converter and build their expectations
 * from literals, the theme or the util functions. Tests that change process-wide state, such as
 * the application font, the default locale or TZ, restore it themselves before their checks can
 * return early.
 */
#include "ConverterFixture.h"
#include "data/chat/Conversation.h"
#include "util/emoji/EmojiTables.h"
#include "util/phone/NumberCanonicalizer.h"
#include "util/phone/NumberInfo.h"

#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Code points above U+FFFF become surrogate pairs, so cps({ 0x1F601 }) is one emoji but a string
// of size 2. Several code points are joined in the order given.
QString cps(std::initializer_list<char32_t> codePoints)
{
    QString s;
    for (char32_t cp : codePoints)
        s += QString::fromUcs4(&cp, 1);
    return s;
}

// The five faces that the emoticons translate to; ":D" and ":-D" both give kGrin, for example.
const QString kGrin = cps({ 0x1F601 });
const QString kSmile = cps({ 0x1F642 });
const QString kTongue = cps({ 0x1F61B });
const QString kWink = cps({ 0x1F609 });
const QString kFrown = cps({ 0x1F641 });

// The converter hands its result over as a QVariant. If it held another type, value() would return
// a default-constructed message, so a mismatch shows up as a failed comparison and not as a crash.
util::ConvertedChatMessage message(const QVariant& v)
{
    return v.value<util::ConvertedChatMessage>();
}

} // namespace

class TestTextConverter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots in order of declaration, apart from the init and cleanup
    // ones, and pairs a test with its data through the "_data" suffix. Helpers such as lightLink()
    // must stay out of this section, or they would be candidates for tests.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void emoticonSource();
    void convert_data();
    void convert();
    void convertMeasuresText();
    void markdownFlag();
    void linkColourFollowsTheme();

    void cleanupNumber_data();
    void cleanupNumber();
    void localNumbers_data();
    void localNumbers();
    void canonicalNumbers();
    void formatSecondsAsTimestamp_data();
    void formatSecondsAsTimestamp();
    void plainText_data();
    void plainText();

    void addToRecent();
    void recentListIsCapped();
    void insertEmoji();
    void sentMessageRefreshesRecent();
    void recentStoreHook();
    void translateEmojis_data();
    void translateEmojis();
    void translateEmojisRecordsInWordOrder();
    void emojiTablesAndIcons();
    void skinToneChoices();
    void collapseWhitespace_data();
    void collapseWhitespace();
    void localTimes_data();
    void localTimes();

private:
    // Switches the theme to Light as a side effect and leaves it there. convert_data() relies on
    // this: the colour it writes into the expected link is the one init() selects again before the
    // row runs.
    QString lightLink()
    {
        m_fixture->theme->setTheme(ui::QuveraTheme::Light);
        return m_fixture->theme->textLink().name();
    }

    ConverterFixture* m_fixture = nullptr;
    // Replaced before each test and data row, so a test must not expect anything held only in the
    // converter to survive from the one before.
    ui::TextConverter* m_converter = nullptr;
};

void TestTextConverter::initTestCase()
{
    m_fixture = new ConverterFixture;
}

void TestTextConverter::init()
{
    // Markdown, theme and font scale are set back here because tests change them and may stop
    // halfway at a failed check.
    m_fixture->setMarkdown(false);
    m_fixture->theme->setTheme(ui::QuveraTheme::Light);
    ui::QuveraTheme::setFontScaleFactor(1);
    // The recent emoji persist in the settings table, so a new converter alone would not start
    // with an empty list. The row goes before the converter is made.
    QVERIFY(m_fixture->exec(u"DELETE FROM settings WHERE key = 'client~recentEmojis'"_s));
    m_converter = m_fixture->newConverter();
}

void TestTextConverter::cleanupTestCase()
{
    delete m_fixture;
}

void TestTextConverter::emoticonSource()
{
    const auto& source = ui::TextConverter::EMOJI_SOURCE;
    // Ten keys are five faces, each with and without a nose: smile, grin, wink, tongue and frown.
    QCOMPARE(source.size(), 10);
    QCOMPARE(source.value(u":-D"_s), kGrin);
    QCOMPARE(source.value(u":D"_s), kGrin);
    QCOMPARE(source.value(u";)"_s), kWink);
    // Keys are case-sensitive. Lower-case forms are left out on purpose of the lookup, and
    // translateEmojis() leaves them as text too.
    QVERIFY(!source.contains(u":d"_s));
    QVERIFY(!source.contains(u":-p"_s));
}

void TestTextConverter::convert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("detect");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<bool>("onlyEmojis");

    // With detection off the text is only escaped: there is no surrounding div, and even a pure
    // emoji text is not flagged as emoji-only.
    QTest::newRow("detection off escapes") << u"<b>"_s << false << u"&lt;b&gt;"_s << false;
    QTest::newRow("detection off, emoji") << kGrin << false << kGrin << false;
    QTest::newRow("link") << u"see a.de/xy"_s << true
                          << u"<div style=\"white-space: pre-wrap;\">see <a style=\"color:%1\" "
                             u"href=\"http://a.de/xy\">a.de/xy</a></div>"_s.arg(lightLink())
                          << false;
    QTest::newRow("two emoji") << kGrin + kSmile << true
                               << u"<div style=\"white-space: pre-wrap;\">"_s + kGrin + kSmile + u"</div>"_s
                               << true;
    // A single blank between the emoji is enough to lose the emoji-only flag, and with it the big
    // font.
    QTest::newRow("two emoji with blank")
        << kGrin + u" "_s + kSmile << true
        << u"<div style=\"white-space: pre-wrap;\">"_s + kGrin + u" "_s + kSmile + u"</div>"_s << false;
    // Mended: an empty text and letters without emoji are not emoji-only.
    QTest::newRow("empty") << QString() << true << QString() << false;
    // Letters outside ASCII must not be mistaken for emoji.
    QTest::newRow("chinese") << u"\u4F60\u597D"_s << true
                             << u"<div style=\"white-space: pre-wrap;\">\u4F60\u597D</div>"_s << false;
}

void TestTextConverter::convert()
{
    QFETCH(QString, text);
    QFETCH(bool, detect);
    QFETCH(QString, converted);
    QFETCH(bool, onlyEmojis);

    const util::ConvertedChatMessage m = message(m_converter->convert(text, detect));
    QCOMPARE(m.convertedText, converted);
    QCOMPARE(m.onlyEmojis, onlyEmojis);
    // The plain text is the input itself, neither escaped nor wrapped.
    QCOMPARE(m.plainText, text);
    // The expected width is measured with the row's own flag, so a converter that flagged a text
    // one way and measured it the other would fail here.
    QCOMPARE(m.textWidth, m_converter->calculateTextWidth(text, onlyEmojis));
}

void TestTextConverter::convertMeasuresText()
{
    QCOMPARE(message(m_converter->convert(QString())).textWidth, 0);
    // The widest line decides.
    const int longLine = m_converter->calculateTextWidth(u"a much longer line"_s, false);
    QVERIFY(longLine > 0);
    // The text has three lines, the last one empty after the trailing line break; neither it nor
    // "short" adds to the width.
    QCOMPARE(m_converter->calculateTextWidth(u"short\na much longer line\n"_s, false), longLine);
    // Emoji-only text is measured in the big font.
    const QString emoji = kGrin + kSmile;
    QVERIFY(m_converter->calculateTextWidth(emoji, true) > m_converter->calculateTextWidth(emoji, false));
    QCOMPARE(message(m_converter->convert(emoji)).textWidth, m_converter->calculateTextWidth(emoji, true));
    // The scale stays at 0.5 for the rest of this test, so the font widths below are compared with
    // each other at the same scale. init() sets it back to 1.
    ui::QuveraTheme::setFontScaleFactor(0.5);
    QVERIFY(m_converter->calculateTextWidth(u"abc"_s, false) < longLine);

    // A new application font is measured from then on.
    const QFont original = QGuiApplication::font();
    const int before = m_converter->calculateTextWidth(u"iiii"_s, false);
    QFont mono(u"Monospace"_s);
    mono.setStyleHint(QFont::TypeWriter);
    // The extra spacing of 10 pixels per letter makes "iiii" clearly wider even where no Monospace
    // family is installed and another font is substituted.
    mono.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    QGuiApplication::setFont(mono);
    const int after = m_converter->calculateTextWidth(u"iiii"_s, false);
    // The font goes back before the check: QVERIFY2 returns from the function on failure, and the
    // changed application font would then reach the later tests.
    QGuiApplication::setFont(original);
    QVERIFY2(after > before, qPrintable(u"%1 %2"_s.arg(before).arg(after)));
    // Measuring must follow the font in both directions, so nothing of the wide font may linger in
    // the converter.
    QCOMPARE(m_converter->calculateTextWidth(u"iiii"_s, false), before);
}

void TestTextConverter::markdownFlag()
{
    // One text with a phone number, Markdown emphasis and a bare address, so a single conversion
    // shows what is linked and what passes through.
    const QString body = u"call 0891234 or **see** a.de/xy"_s;
    const QString markdown = u"call [0891234](tel:0891234) or **see** [a.de/xy](http://a.de/xy)"_s;

    // With Markdown off, a text given as already converted is treated just like raw text with
    // detection on.
    QCOMPARE(message(m_converter->fromConvertedText(body)), message(m_converter->convert(body, true)));

    m_fixture->setMarkdown(true);
    const util::ConvertedChatMessage converted = message(m_converter->convert(body, true));
    // The number becomes a tel: link and the address an http: link, while the asterisks are left
    // for whoever renders the Markdown.
    QCOMPARE(converted.convertedText, markdown);
    QVERIFY(converted.textWidth > 0);

    const util::ConvertedChatMessage stored = message(m_converter->fromConvertedText(markdown));
    // Text that is already Markdown comes through unchanged; converting it again would nest links
    // inside the existing ones.
    QCOMPARE(stored.convertedText, markdown);
    QCOMPARE(stored.plainText, markdown);
    QCOMPARE(stored.onlyEmojis, false);
    // Converted text has its own measuring function, since the raw string also holds link targets
    // and marks.
    QCOMPARE(stored.textWidth, m_converter->calculateConvertedTextWidth(markdown));
    QVERIFY(stored.textWidth > 0);
    QVERIFY(message(m_converter->fromConvertedText(kWink)).onlyEmojis);
}

void TestTextConverter::linkColourFollowsTheme()
{
    const QString light = lightLink();
    const QString first = message(m_converter->convert(u"a.de/xy"_s)).convertedText;
    // The same converter is used across the theme change, so the colour has to be looked up at
    // each conversion and not once at construction. Text converted earlier keeps its old colour.
    m_fixture->theme->setTheme(ui::QuveraTheme::Dark);
    const QString dark = m_fixture->theme->textLink().name();
    QVERIFY(dark != light);
    QCOMPARE(m_converter->linkColor(), dark);
    const QString second = message(m_converter->convert(u"a.de/xy"_s)).convertedText;
    QVERIFY(first.contains(u"color:"_s + light));
    QVERIFY(second.contains(u"color:"_s + dark));
    QVERIFY(!second.contains(light));
}

void TestTextConverter::cleanupNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");
    // Only a leading plus turns into "00"; brackets, blanks and dashes vanish: +49 (89) 123-45
    // gives 0049, 89, 123 and 45 in one string.
    QTest::newRow("international") << u"+49 (89) 123-45"_s << u"00498912345"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("star and hash dropped") << u"*31#0891"_s << u"310891"_s;
    QTest::newRow("plus elsewhere dropped") << u"089+1"_s << u"0891"_s;
    // Digits are judged by Unicode, not by the range 0 to 9, so a cleaned number is not
    // necessarily ASCII.
    QTest::newRow("arabic-indic digits kept") << u"\u0660\u0661 2"_s << u"\u0660\u06612"_s;
}

void TestTextConverter::cleanupNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, expected);
    QCOMPARE(m_converter->cleanupNumber(number), expected);
}

void TestTextConverter::localNumbers_data()
{
    // The test runs twice: with a German system locale (dial code "0049") and with the C
    // locale, whose territory has no dial code.
    const QString dialCode = util::dialCodeForLocale(QLocale::system());
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");
    // Up to four characters, as these two rows show, a number is treated as an extension: it is
    // trimmed but not formatted.
    QTest::newRow("short, trimmed") << u" 12 "_s << u"12"_s;
    QTest::newRow("four characters") << u"1234"_s << u"1234"_s;
    // The expectation comes from util::formatNumber(), so this row checks that the number is
    // passed on in its "00" form without fixing how foreign numbers are grouped.
    QTest::newRow("international stays international")
        << u"+43 1 234567"_s << util::formatNumber(u"00431234567"_s).formatted;
    QTest::newRow("own country given with 00") << u"0049 89 123456"_s << u"+49 89 123456"_s;
    if (dialCode == u"0049") {
        // A number typed in national form stays national: the trunk "0" is set apart and no "+49"
        // appears, unlike in the row above.
        QTest::newRow("national with trunk prefix") << u"089 123456"_s << u"0 89 123456"_s;
    } else {
        // Any dial code other than "0049" or none stops the test here, as the rows have no
        // expectation for it.
        QVERIFY(dialCode.isEmpty());
        // Without a dial code the country is unknown, so the number is only cleaned and gets no
        // grouping.
        QTest::newRow("national, no dial code") << u"089 123456"_s << u"089123456"_s;
    }
}

void TestTextConverter::localNumbers()
{
    QFETCH(QString, number);
    QFETCH(QString, expected);
    QCOMPARE(m_converter->cleanupAndFormatNumber(number), expected);
}

void TestTextConverter::canonicalNumbers()
{
    // Five digits that get no formatting come back exactly as given, blanks included, whereas the
    // short number in the next check is trimmed.
    QCOMPARE(m_converter->canonicalizeAndFormatNumber(u" 12345 "_s), u" 12345 "_s);
    QCOMPARE(m_converter->canonicalizeAndFormatNumber(u" 12 "_s), u"12"_s);
    const util::NumberInfo info = util::formatNumber(u"004989123456"_s);
    // "+49" and "0049" must lead to the same display text, so both are compared with one
    // NumberInfo.
    QCOMPARE(m_converter->canonicalizeAndFormatNumber(u"+49 89 123456"_s), info.displayFormatted());
    QCOMPARE(m_converter->formatNumberWithLocation(u"004989123456"_s), info.displayFormatted());
    QCOMPARE(m_converter->formatNumber(u"004989123456"_s), u"+49 89 123456"_s);
    // Only the first 11 characters, the length of "0 89 123456", are compared, because a location
    // may follow. Without a dial code there is no national format to check.
    if (!util::dialCodeForLocale(QLocale::system()).isEmpty())
        QCOMPARE(m_converter->cleanupAndFormatNumberWithLocation(u"089 123456"_s).left(11), u"0 89 123456"_s);
}

void TestTextConverter::formatSecondsAsTimestamp_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("expected");
    // 3725 is 3600 + 2 * 60 + 5. The unit words do not change with the count, hence "1 hours".
    QTest::newRow("hours") << u"3725"_s << u"1 hours 2 min 5 sec"_s;
    // Once a larger unit is shown, the smaller ones follow even when they are zero; leading zero
    // units are left out.
    QTest::newRow("exact hour") << u"3600"_s << u"1 hours 0 min 0 sec"_s;
    QTest::newRow("minutes") << u"60"_s << u"1 min 0 sec"_s;
    QTest::newRow("seconds") << u"59"_s << u"59 sec"_s;
    // Text that is no number and negative values both count as zero instead of giving an error or
    // an empty string.
    QTest::newRow("no number") << u"abc"_s << u"0 sec"_s;
    QTest::newRow("negative") << u"-5"_s << u"0 sec"_s;
}

void TestTextConverter::formatSecondsAsTimestamp()
{
    QFETCH(QString, seconds);
    QFETCH(QString, expected);
    QCOMPARE(m_converter->formatSecondsAsTimestamp(seconds), expected);
}

void TestTextConverter::plainText_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Here each line break, tab or carriage return becomes one space.
    QTest::newRow("single line") << u"toSingleLine"_s << u"a\nb\tc\rd"_s << u"a b c d"_s;
    // Unlike toSingleLine, the Markdown variant joins paragraphs without putting a space between
    // them.
    QTest::newRow("markdown single line") << u"toPlainTextSingleLine"_s << u"a\n\nb"_s << u"ab"_s;
    // The ampersand and the quotes are removed but the blanks around them stay, which leaves two
    // spaces after "Tom".
    QTest::newRow("markdown single line, disallowed")
        << u"toPlainTextSingleLine"_s << u"**Tom** & \"Jerry\""_s << u"Tom  Jerry"_s;
    QTest::newRow("cleaned") << u"toCleanedText"_s << u" Tom & Jerry's "_s << u"Tom  Jerrys"_s;
    // Nothing is decoded: "&" and ";" are dropped as characters, so "amp" is left over. The tags
    // in the next row lose only their angle brackets in the same way.
    QTest::newRow("cleaned entity") << u"toCleanedText"_s << u"a &amp; b"_s << u"a amp b"_s;
    QTest::newRow("cleaned tags") << u"toCleanedText"_s << u"<b>x</b>;"_s << u"bx/b"_s;
    // This function does read the text as HTML: tags go and the entity is decoded.
    QTest::newRow("html to plain") << u"toPlainText"_s << u"<p>a &amp; <b>b</b></p>"_s << u"a & b"_s;
}

void TestTextConverter::plainText()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString result;
    // Calls the function by the name in the row, so it must be known to Qt's meta-object system
    // with exactly a QString argument and a QString result. A misspelt or non-invokable name makes
    // invokeMethod() return false and fails the row.
    QVERIFY(QMetaObject::invokeMethod(
        m_converter, function.toLatin1().constData(), Q_RETURN_ARG(QString, result), Q_ARG(QString, text)));
    QCOMPARE(result, expected);
}

void TestTextConverter::addToRecent()
{
    for (const QString& e : { u"a"_s, u"b"_s, u"c"_s, u"d"_s })
        m_converter->addToRecent(e);
    // The list is newest first.
    QCOMPARE(m_converter->recentEmojis(), QStringList({ u"d"_s, u"c"_s, u"b"_s, u"a"_s }));
    // Adding an emoji that is already listed moves it to the front and does not duplicate it: d c
    // b a becomes b d c a.
    m_converter->addToRecent(u"b"_s);
    QCOMPARE(m_converter->recentEmojis(), QStringList({ u"b"_s, u"d"_s, u"c"_s, u"a"_s }));
    // An empty string is recorded like any other entry, so callers that do not want it must filter
    // it themselves.
    m_converter->addToRecent(QString());
    QCOMPARE(m_converter->recentEmojis().first(), QString());
}

void TestTextConverter::recentListIsCapped()
{
    QStringList stored;
    for (int i = 0; i < 30; ++i)
        stored << QString::number(i);
    service::SettingsStore* settings = m_fixture->settings;
    QVERIFY(settings->setStringList(u"client~recentEmojis"_s, stored));
    // A stored list longer than the cap is read whole ...
    QCOMPARE(m_converter->recentEmojis().size(), 30);
    // ... and cut by the next addition.
    m_converter->addToRecent(u"new"_s);
    QStringList written = settings->getValueAsStringList(u"client~recentEmojis"_s);
    // "new" goes in front of "0" to "29", making 31 entries; the cut to 25 keeps "new" and "0" to
    // "23".
    QCOMPARE(written.size(), 25);
    QCOMPARE(written.first(), u"new"_s);
    QCOMPARE(written.last(), u"23"_s);
    // A full list without the emoji drops its oldest entry.
    m_converter->addToRecent(u"newer"_s);
    written = settings->getValueAsStringList(u"client~recentEmojis"_s);
    QCOMPARE(written.size(), 25);
    QCOMPARE(written.mid(0, 2), QStringList({ u"newer"_s, u"new"_s }));
    QVERIFY(!written.contains(u"23"_s));
}

void TestTextConverter::insertEmoji()
{
    QSignalSpy clicked(m_converter, &ui::TextConverter::clickedOnEmoji);
    QSignalSpy changed(m_converter, &ui::TextConverter::recentEmojisChanged);
    m_converter->insertEmoji(kWink);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toString(), kWink);
    QCOMPARE(m_converter->recentEmojis(), QStringList({ kWink }));
    // Picking an emoji records it without announcing a changed list; the signal follows when a
    // message is sent, as the next test shows.
    QCOMPARE(changed.size(), 0);
}

void TestTextConverter::sentMessageRefreshesRecent()
{
    // The converter listens to the conversation of the fixture's account, so emitting the signal
    // on that object stands in for sending a message.
    data::Conversation* conversation = m_fixture->account()->conversation();
    QVERIFY(conversation);
    QSignalSpy changed(m_converter, &ui::TextConverter::recentEmojisChanged);
    // A sent message may have added to the recent emoji: the views read the list again.
    Q_EMIT conversation->doSendMessage(u"users/user-2"_s, u"\U0001F600"_s);
    QCOMPARE(changed.size(), 1);
}

void TestTextConverter::recentStoreHook()
{
    // The list lives in the settings store, so a new converter (the next run) finds it.
    m_converter->addToRecent(kGrin);
    // The second addition of the same emoji must leave one entry, also in the store.
    m_converter->addToRecent(kGrin);
    const QStringList stored = m_fixture->settings->getValueAsStringList(u"client~recentEmojis"_s);
    QCOMPARE(stored, QStringList({ kGrin }));
    m_converter = m_fixture->newConverter();
    QCOMPARE(m_converter->recentEmojis(), stored);
}

void TestTextConverter::translateEmojis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two emoticons") << u"hi :) and :-D"_s << u"hi "_s + kSmile + u" and "_s + kGrin;
    // Emoticons are found anywhere in a word, which is why web addresses need the exception tested
    // below.
    QTest::newRow("inside a word") << u"ok:)"_s << u"ok"_s + kSmile;
    QTest::newRow("all of them")
        << u":-( :( :P :-P ;-) ;) :D"_s
        << QStringList({ kFrown, kFrown, kTongue, kTongue, kWink, kWink, kGrin }).join(u' ');
    // Words with a web address are left whole; otherwise ":P" at the end of a path would damage
    // the link.
    QTest::newRow("web address") << u"www:-) http://x/:P"_s << u"www:-) http://x/:P"_s;
    // The address check is case-sensitive, so "WWW" and "Http" count as ordinary words.
    QTest::newRow("upper-case www is translated")
        << u"WWW:-) Http:P"_s << u"WWW"_s + kSmile + u" Http"_s + kTongue;
    QTest::newRow("blanks kept") << u"a  :P"_s << u"a  "_s + kTongue;
    QTest::newRow("lower case stays text") << u":p :-p :d"_s << u":p :-p :d"_s;
    QTest::newRow("twice in a word") << u":):)"_s << kSmile + kSmile;
    // Only blanks separate words. The tab stays inside the word, and the emoticon after it is
    // still replaced.
    QTest::newRow("tab does not split") << u"a\t:)"_s << u"a\t"_s + kSmile;
}

void TestTextConverter::translateEmojis()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(m_converter->translateEmojis(text), expected);
}

void TestTextConverter::translateEmojisRecordsInWordOrder()
{
    // ":)" is met first and ":-D" last, so the grin ends up in front.
    m_converter->translateEmojis(u"hi :) and :-D"_s);
    QCOMPARE(m_converter->recentEmojis(), QStringList({ kGrin, kSmile }));
    // Two hits of the same emoticon give one entry, and text without emoticons leaves the list
    // alone.
    m_converter->translateEmojis(u":P:P"_s);
    QCOMPARE(m_converter->recentEmojis(), QStringList({ kTongue, kGrin, kSmile }));
    m_converter->translateEmojis(u"nothing here"_s);
    QCOMPARE(m_converter->recentEmojis().size(), 3);
}

void TestTextConverter::emojiTablesAndIcons()
{
    QCOMPARE(m_converter->peopleEmojis(), util::emoji::categoryEmojis(u"Smileys & People"_s));
    QCOMPARE(m_converter->peopleEmojis(), m_converter->peopleEmojis());
    // The sizes are fixed numbers, so a change to the emoji tables has to be carried over here.
    QCOMPARE(m_converter->flagsEmojis().size(), 265);
    QCOMPARE(m_converter->placesEmojis().size(), 149);
    QCOMPARE(m_converter->getEmojiVariants(cps({ 0x1F44D })).size(), 6);
    QVERIFY(m_converter->getEmojiVariants(QString()).isEmpty());
    QCOMPARE(m_converter->materialCodePoint(u"zoom_out_map"_s), QString(QChar(0xE56B)));
    // Icon names are matched case-sensitively; unknown and empty names give the text "ERR" and not
    // an empty string.
    QCOMPARE(m_converter->materialCodePoint(u"ZOOM_OUT_MAP"_s), u"ERR"_s);
    QCOMPARE(m_converter->materialCodePoint(QString()), u"ERR"_s);
}

// The picker offers the emoji itself before its tones; an emoji without tones offers nothing.
void TestTextConverter::skinToneChoices()
{
    const QString thumbsUp = cps({ 0x1F44D });
    const QStringList choices = m_converter->skinToneChoices(thumbsUp);
    QCOMPARE(choices, QStringList { thumbsUp } + m_converter->getEmojiVariants(thumbsUp));
    // The six variants plus the emoji itself.
    QCOMPARE(choices.size(), 7);
    QVERIFY(m_converter->skinToneChoices(kSmile).isEmpty());
    QVERIFY(m_converter->skinToneChoices(QString()).isEmpty());
}

// A text shown in one line: every run of white space, line breaks and wide spaces too, is one
// space; the text itself is kept as it is.
void TestTextConverter::collapseWhitespace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("runs") << u"see  you   soon"_s << u"see you soon"_s;
    QTest::newRow("line breaks and tabs") << u"one\ntwo\r\n\tthree"_s << u"one two three"_s;
    // White space at the ends shrinks to one space but is not trimmed away.
    QTest::newRow("ends kept as one space") << u"  padded\n"_s << u" padded "_s;
    // The no-break space and the em space are different characters, yet next to each other they
    // form a single run.
    QTest::newRow("no-break spaces") << u"a\u00A0\u2003b"_s << u"a b"_s;
    QTest::newRow("markup stays text") << u"<b>bold</b>\n<i>x</i>"_s << u"<b>bold</b> <i>x</i>"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestTextConverter::collapseWhitespace()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(m_converter->collapseWhitespace(text), shown);
}

// Times from the server are UTC: the views show them in the user's time zone, in the words of
// the interface's language.
void TestTextConverter::localTimes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("lacks");
    // Rows list fragments that must or must not appear, so separators are left open. "23:07" is
    // the UTC time and would show that the conversion was skipped.
    QTest::newRow("short date and time")
        << u"shortDateTime"_s << QStringList { u"05.03.26"_s, u"00:07"_s } << QStringList { u"23:07"_s };
    QTest::newRow("long date and time") << u"longDateTime"_s << QStringList { u"5. März 2026"_s, u"00:07"_s }
                                        << QStringList { u"23:07"_s, u"4. März"_s };
    QTest::newRow("time of day") << u"shortTime"_s << QStringList { u"00:07"_s } << QStringList { u"2026"_s };
    // A colon would mean that a time of day had slipped into the date.
    QTest::newRow("day") << u"longDay"_s << QStringList { u"Donnerstag, 5. März 2026"_s }
                         << QStringList { u":"_s };
    // No parts means that the result has to be empty.
    QTest::newRow("no day") << u"badDay"_s << QStringList {} << QStringList { u"2026"_s };
}

void TestTextConverter::localTimes()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, parts);
    QFETCH(QStringList, lacks);
    // TZ and the default locale belong to the whole process, so both are saved before they are
    // changed.
    const QByteArray zone = qgetenv("TZ");
    const QLocale locale;
    qputenv("TZ", "Europe/Berlin");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 23:07 on the 4th in UTC is seven past midnight on the 5th in Berlin.
    const QDateTime utc(QDate(2026, 3, 4), QTime(23, 7), Qt::UTC);
    QString shown;
    // The longDay cases take a date as text, not the UTC time; the last branch passes one that is
    // not a valid ISO date.
    if (kind == u"shortDateTime")
        shown = m_converter->shortDateTime(utc);
    else if (kind == u"longDateTime")
        shown = m_converter->longDateTime(utc);
    else if (kind == u"shortTime")
        shown = m_converter->shortTime(utc);
    else if (kind == u"longDay")
        shown = m_converter->longDay(u"2026-03-05"_s);
    else
        shown = m_converter->longDay(u"2026-3-5 or so"_s);
    // Restored before the checks, as a failing QVERIFY2 leaves the function at once.
    QLocale::setDefault(locale);
    // qgetenv() gives a null array only if the variable was not set, which keeps "unset" apart
    // from "set but empty".
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    for (const QString& part : parts)
        QVERIFY2(shown.contains(part), qPrintable(shown));
    for (const QString& part : lacks)
        QVERIFY2(!shown.contains(part), qPrintable(shown));
    // Catches what the loops cannot: with no parts to look for, only this line demands that the
    // unreadable day gives an empty string.
    QCOMPARE(shown.isEmpty(), parts.isEmpty());
}

// Measuring text needs a GUI application object, which this macro creates. The moc include below
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTextConverter)
#include "tst_textconverter.moc"
