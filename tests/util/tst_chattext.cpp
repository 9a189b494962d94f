#include "util/text/ChatText.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kColor = u"#112233"_s;

QString div(const QString& inner)
{
    return u"<div style=\"white-space: pre-wrap;\">"_s + inner + u"</div>"_s;
}

QString link(const QString& target, const QString& text)
{
    return u"<a style=\"color:%1\" href=\"%2\">%3</a>"_s.arg(kColor, target, text);
}

} // namespace

class TestChatText : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void emptyTextStaysEmpty();
    void linkTargetCannotLeaveItsAttribute();
};

void TestChatText::formats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");

    QTest::newRow("plain text is escaped") << u"a < b"_s << div(u"a &lt; b"_s) << u"a < b"_s;
    QTest::newRow("markdown passes through")
        << u"**bold** & _it_"_s << div(u"**bold** &amp; _it_"_s) << u"**bold** & _it_"_s;
    QTest::newRow("placeholder text untouched") << u"a %1 b %2"_s << div(u"a %1 b %2"_s) << u"a %1 b %2"_s;
    QTest::newRow("line breaks kept") << u"one\n  two"_s << div(u"one\n  two"_s) << u"one\n  two"_s;

    // Web addresses
    QTest::newRow("bare domain with path")
        << u"see example.com/path ok"_s
        << div(u"see "_s + link(u"http://example.com/path"_s, u"example.com/path"_s) + u" ok"_s)
        << u"see [example.com/path](http://example.com/path) ok"_s;
    QTest::newRow("bare domain") << u"go to quvera.de."_s
                                 << div(u"go to "_s + link(u"http://quvera.de"_s, u"quvera.de"_s) + u"."_s)
                                 << u"go to [quvera.de](http://quvera.de)."_s;
    QTest::newRow("https keeps scheme and trailing dot")
        << u"at https://example.com/a."_s
        << div(u"at "_s + link(u"https://example.com/a."_s, u"https://example.com/a."_s))
        << u"at [https://example.com/a.](https://example.com/a.)"_s;
    QTest::newRow("address without scheme stops before punctuation")
        << u"(example.com/xy)."_s
        << div(u"("_s + link(u"http://example.com/xy"_s, u"example.com/xy"_s) + u")."_s)
        << u"([example.com/xy](http://example.com/xy))."_s;
    QTest::newRow("one-letter path is not taken")
        << u"example.com/x"_s << div(link(u"http://example.com/"_s, u"example.com/"_s) + u"x"_s)
        << u"[example.com/](http://example.com/)x"_s;
    QTest::newRow("balanced parenthesis in path")
        << u"wiki.org/A_(b) end"_s << div(link(u"http://wiki.org/A_(b)"_s, u"wiki.org/A_(b)"_s) + u" end"_s)
        << u"[wiki.org/A_(b)](http://wiki.org/A_(b)) end"_s;
    QTest::newRow("query string escaped in text")
        << u"http://x.de/?a=1&b=2"_s << div(link(u"http://x.de/?a=1&b=2"_s, u"http://x.de/?a=1&amp;b=2"_s))
        << u"[http://x.de/?a=1&b=2](http://x.de/?a=1&b=2)"_s;
    // Mended: a link keeps its own scheme in any letter case; ftp stays ftp.
    QTest::newRow("upper-case scheme")
        << u"HTTP://EXAMPLE.COM/X"_s << div(link(u"http://example.com/X"_s, u"HTTP://EXAMPLE.COM/X"_s))
        << u"[HTTP://EXAMPLE.COM/X](http://example.com/X)"_s;
    QTest::newRow("ftp scheme") << u"ftp://files.example.com/a"_s
                                << div(link(u"ftp://files.example.com/a"_s, u"ftp://files.example.com/a"_s))
                                << u"[ftp://files.example.com/a](ftp://files.example.com/a)"_s;
    QTest::newRow("address before a tag is not linked")
        << u"http://example.com/<b>"_s << div(u"http://example.com/&lt;b&gt;"_s)
        << u"http://example.com/&lt;b&gt;"_s;
    QTest::newRow("e-mail address is no link")
        << u"mail bob@example.com now"_s << div(u"mail bob@example.com now"_s)
        << u"mail bob@example.com now"_s;
    QTest::newRow("digits inside an address are no number")
        << u"example.com/1234567"_s << div(link(u"http://example.com/1234567"_s, u"example.com/1234567"_s))
        << u"[example.com/1234567](http://example.com/1234567)"_s;

    // Telephone numbers
    QTest::newRow("number with blanks")
        << u"call +49 89 1234567 now"_s
        << div(u"call "_s + link(u"tel:+49 89 1234567"_s, u"+49 89 1234567"_s) + u" now"_s)
        << u"call [+49 89 1234567](tel:+49891234567) now"_s;
    QTest::newRow("five digits") << u"order 12345"_s << div(u"order "_s + link(u"tel:12345"_s, u"12345"_s))
                                 << u"order [12345](tel:12345)"_s;
    QTest::newRow("date") << u"2024-05-01"_s << div(link(u"tel:2024-05-01"_s, u"2024-05-01"_s))
                          << u"[2024-05-01](tel:2024-05-01)"_s;
    QTest::newRow("four digits") << u"pin 1234"_s << div(u"pin 1234"_s) << u"pin 1234"_s;
    QTest::newRow("number and address")
        << u"0891234 or a.de/xy"_s
        << div(link(u"tel:0891234"_s, u"0891234"_s) + u" or "_s + link(u"http://a.de/xy"_s, u"a.de/xy"_s))
        << u"[0891234](tel:0891234) or [a.de/xy](http://a.de/xy)"_s;
}

void TestChatText::formats()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, markdown);
    QCOMPARE(util::formatChatText(text, kColor), html);
    QCOMPARE(util::formatChatTextMarkdown(text), markdown);
}

void TestChatText::emptyTextStaysEmpty()
{
    QCOMPARE(util::formatChatText(QString(), kColor), QString());
    QCOMPARE(util::formatChatTextMarkdown(QString()), QString());
}

void TestChatText::linkTargetCannotLeaveItsAttribute()
{
    const QString html = util::formatChatText(u"http://x.com/\"onclick=\"alert(1)"_s, kColor);
    QVERIFY2(!html.contains(u"\"onclick"_s), qPrintable(html));
}

QTEST_APPLESS_MAIN(TestChatText)
#include "tst_chattext.moc"
