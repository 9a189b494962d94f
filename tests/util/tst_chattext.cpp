/*
 * Feeds chat texts to the functions in util that turn them into rich text and into Markdown, and
 * compares the results. The formatting rows compare both forms literally, built with the helpers
 * div() and link(). The rows about links take another way: the Markdown is read by QTextDocument,
 * the same kind of reader that a view uses, and what counts is which links, images and text come
 * out. That catches output that looks harmless as a string but is read as a link. The last table
 * calls the sanitizer alone and requires suitable Markdown to come back unchanged.
 */
#include "util/text/ChatText.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Has to be the colour passed to formatChatText, because link() writes it into the expected HTML.
const QString kColor = u"#112233"_s;

// The wrapper expected around every non-empty HTML result. pre-wrap keeps the line breaks and runs
// of blanks of the text, so they need no <br>. The argument must already be escaped.
QString div(const QString& inner)
{
    return u"<div style=\"white-space: pre-wrap;\">"_s + inner + u"</div>"_s;
}

// The attribute order, style before href, is part of the literal comparison.
QString link(const QString& target, const QString& text)
{
    // The three-argument arg() fills all markers in one pass, so a "%1" inside a target or text
    // would not be replaced again.
    return u"<a style=\"color:%1\" href=\"%2\">%3</a>"_s.arg(kColor, target, text);
}

// What a view shows of Markdown: its links, images and text, as the rich-text engine reads them.
struct Rendered
{
    // In document order, one entry for each text fragment, so a link whose text changes its format
    // in the middle would appear more than once.
    QStringList links;
    int images = 0;
    QString text;
};

// Parses the Markdown and walks over all blocks and their fragments. Links and images are
// recognised by the character format, not by searching the source text.
Rendered render(const QString& markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown);
    Rendered rendered;
    rendered.text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                ++rendered.images;
            // An anchor without a target leads nowhere and is not counted.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                rendered.links << format.anchorHref();
        }
    }
    return rendered;
}

} // namespace

class TestChatText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test fills the table from the slot with the suffix _data and then runs the slot of the
    // same name once for each row.
    void formats_data();
    void formats();
    void emptyTextStaysEmpty();
    void linkTargetCannotLeaveItsAttribute();
    void longTextsKeepLaterLinks_data();
    void longTextsKeepLaterLinks();
    void markdownShowsOnlySafeLinks_data();
    void markdownShowsOnlySafeLinks();
    void sanitizedMarkdownStaysWhenSafe_data();
    void sanitizedMarkdownStaysWhenSafe();
};

// Each row gives one text and both of its forms. They differ in escaping and in telephone targets:
// blanks stay in the HTML target "tel:+49 89 1234567", while the Markdown target is
// "tel:+49891234567", since a blank would end it.
void TestChatText::formats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("markdown");

    QTest::newRow("plain text is escaped") << u"a < b"_s << div(u"a &lt; b"_s) << u"a < b"_s;
    QTest::newRow("markdown passes through")
        << u"**bold** & _it_"_s << div(u"**bold** &amp; _it_"_s) << u"**bold** & _it_"_s;
    // The text may look like a place marker. If the formatting ran arg() over text typed by the
    // user, "%1" would be replaced.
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
    // With a scheme the final dot belongs to the address, unlike in the rows without one.
    QTest::newRow("https keeps scheme and trailing dot")
        << u"at https://example.com/a."_s
        << div(u"at "_s + link(u"https://example.com/a."_s, u"https://example.com/a."_s))
        << u"at [https://example.com/a.](https://example.com/a.)"_s;
    // The closing parenthesis was opened before the address, so it is not part of the path.
    // Compare "A_(b)" below, where the pair lies inside the path and is kept.
    QTest::newRow("address without scheme stops before punctuation")
        << u"(example.com/xy)."_s
        << div(u"("_s + link(u"http://example.com/xy"_s, u"example.com/xy"_s) + u")."_s)
        << u"([example.com/xy](http://example.com/xy))."_s;
    // Without a scheme a path needs at least two characters: "/xy" above is taken, but of "/x"
    // only the slash is, and the "x" follows as plain text.
    QTest::newRow("one-letter path is not taken")
        << u"example.com/x"_s << div(link(u"http://example.com/"_s, u"example.com/"_s) + u"x"_s)
        << u"[example.com/](http://example.com/)x"_s;
    QTest::newRow("balanced parenthesis in path")
        << u"wiki.org/A_(b) end"_s << div(link(u"http://wiki.org/A_(b)"_s, u"wiki.org/A_(b)"_s) + u" end"_s)
        << u"[wiki.org/A_(b)](http://wiki.org/A_(b)) end"_s;
    // The ampersand is escaped in the shown text but stands unchanged in the target.
    QTest::newRow("query string escaped in text")
        << u"http://x.de/?a=1&b=2"_s << div(link(u"http://x.de/?a=1&b=2"_s, u"http://x.de/?a=1&amp;b=2"_s))
        << u"[http://x.de/?a=1&b=2](http://x.de/?a=1&b=2)"_s;
    // Mended: a link keeps its own scheme in any letter case; ftp stays ftp.
    QTest::newRow("upper-case scheme")
        << u"HTTP://EXAMPLE.COM/X"_s << div(link(u"http://example.com/X"_s, u"HTTP://EXAMPLE.COM/X"_s))
        << u"[HTTP://EXAMPLE.COM/X](http://example.com/X)"_s;
    // Markdown links only to http, https, mailto, tel and the client's own scheme.
    QTest::newRow("ftp scheme") << u"ftp://files.example.com/a"_s
                                << div(link(u"ftp://files.example.com/a"_s, u"ftp://files.example.com/a"_s))
                                << u"ftp\\://files.example.com/a"_s;
    // The tag directly after the address keeps it from being linked in both forms. The Markdown
    // form escapes the tag here, while the lone "<" of the first row stays as typed.
    QTest::newRow("address before a tag is not linked")
        << u"http://example.com/<b>"_s << div(u"http://example.com/&lt;b&gt;"_s)
        << u"http://example.com/&lt;b&gt;"_s;
    // The domain after the "@" must not be picked out as a web address.
    QTest::newRow("e-mail address is no link")
        << u"mail bob@example.com now"_s << div(u"mail bob@example.com now"_s)
        << u"mail bob@example.com now"_s;
    // The seven digits alone would be a telephone number; inside an address they must not start a
    // second link.
    QTest::newRow("digits inside an address are no number")
        << u"example.com/1234567"_s << div(link(u"http://example.com/1234567"_s, u"example.com/1234567"_s))
        << u"[example.com/1234567](http://example.com/1234567)"_s;

    // Telephone numbers
    QTest::newRow("number with blanks")
        << u"call +49 89 1234567 now"_s
        << div(u"call "_s + link(u"tel:+49 89 1234567"_s, u"+49 89 1234567"_s) + u" now"_s)
        << u"call [+49 89 1234567](tel:+49891234567) now"_s;
    // The lower limit: five digits make a number, and the four of "pin 1234" below do not.
    QTest::newRow("five digits") << u"order 12345"_s << div(u"order "_s + link(u"tel:12345"_s, u"12345"_s))
                                 << u"order [12345](tel:12345)"_s;
    // Digits joined by hyphens count as a number, so a date is linked as well. Hyphens stay in the
    // Markdown target, unlike blanks.
    QTest::newRow("date") << u"2024-05-01"_s << div(link(u"tel:2024-05-01"_s, u"2024-05-01"_s))
                          << u"[2024-05-01](tel:2024-05-01)"_s;
    QTest::newRow("four digits") << u"pin 1234"_s << div(u"pin 1234"_s) << u"pin 1234"_s;
    // Both kinds of link in one text: what has been made for one must not be searched again for
    // the other.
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

// Empty input gives an empty string and not an empty <div>, so a caller can still test the result
// for emptiness.
void TestChatText::emptyTextStaysEmpty()
{
    QCOMPARE(util::formatChatText(QString(), kColor), QString());
    QCOMPARE(util::formatChatTextMarkdown(QString()), QString());
}

// A quote typed in an address must not end the href attribute. The word "onclick" may appear in
// the result, but not directly after an unescaped quote.
void TestChatText::linkTargetCannotLeaveItsAttribute()
{
    const QString html = util::formatChatText(u"http://x.com/\"onclick=\"alert(1)"_s, kColor);
    QVERIFY2(!html.contains(u"\"onclick"_s), qPrintable(html));
}

// Texts that make a backtracking pattern give up or take seconds: every address after them is still
// found, and the text around it is kept.
void TestChatText::longTextsKeepLaterLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tail"); // the Markdown that the text ends in

    // 8192 times 4 characters, each group a possible start of an address.
    QTest::newRow("32 KB of www.") << u"www."_s.repeated(8192) + u" a.de/xy"_s
                                   << u" [a.de/xy](http://a.de/xy)"_s;
    QTest::newRow("path followed by 25 dots") << u"see example.com/path"_s + QString(25, u'.')
            + u" and b.de/xy"_s << u" and [b.de/xy](http://b.de/xy)"_s;
    // The "b" after the dots makes them part of a possible path, so a pattern might try every
    // single dot as its end.
    QTest::newRow("path of 20000 dots")
        << u"example.com/a"_s + QString(20000, u'.') + u"b x.de"_s << u" [x.de](http://x.de)"_s;
    // 5000 parentheses that are never closed; none of them may use up the address at the end.
    QTest::newRow("open parentheses")
        << u"example.com/"_s + u"(a"_s.repeated(5000) + u" x.de"_s << u" [x.de](http://x.de)"_s;
    // Balanced groups, one inside the other. The "!" before the last link shows that it was not
    // drawn into the long address.
    QTest::newRow("nested groups") << u"example.com/"_s + u"(a(b)c)"_s.repeated(3000) + u"! x.de"_s
                                   << u"! [x.de](http://x.de)"_s;
    QTest::newRow("domain labels") << u"a-"_s.repeated(10000) + u"b.x x.de"_s << u" [x.de](http://x.de)"_s;
}

// Only the end of the result is compared: if the search gave up on the long part, the last address
// would be missing its link. The message is limited to 200 characters.
void TestChatText::longTextsKeepLaterLinks()
{
    QFETCH(QString, text);
    QFETCH(QString, tail);
    const QString markdown = util::formatChatTextMarkdown(text);
    QVERIFY2(markdown.endsWith(tail), qPrintable(markdown.right(200)));
    // The HTML form finds the same last address.
    const QString target = tail.section(u'(', -1).chopped(1);
    QVERIFY(util::formatChatText(text, kColor)
                .endsWith(link(target, tail.section(u'[', 1).section(u']', 0, 0)) + u"</div>"_s));
}

// Whatever a user types or receives, the Markdown form shows links only to allowed schemes, no
// images and no HTML from the text: tags stay visible as text.
void TestChatText::markdownShowsOnlySafeLinks_data()
{
    // The complete list in document order; an empty list means that no link at all may appear.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("shown"); // a piece of the shown text, empty for none to check

    QTest::newRow("web address") << u"see example.com/path"_s << QStringList { u"http://example.com/path"_s }
                                 << u""_s;
    QTest::newRow("typed https link")
        << u"[docs](https://example.com/d)"_s << QStringList { u"https://example.com/d"_s } << u"docs"_s;
    QTest::newRow("typed mailto link")
        << u"[bob](mailto:bob@example.com)"_s << QStringList { u"mailto:bob@example.com"_s } << u""_s;
    QTest::newRow("typed own scheme")
        << u"[open](quvera://chat/1)"_s << QStringList { u"quvera://chat/1"_s } << u""_s;
    QTest::newRow("javascript link") << u"[click](javascript:alert(1))"_s << QStringList() << u"click"_s;
    // The target stays visible as text, so the reader sees what was typed although nothing can be
    // clicked.
    QTest::newRow("file link") << u"[x](file:///etc/passwd)"_s << QStringList() << u"file:"_s;
    QTest::newRow("upper-case javascript") << u"[x](JavaScript:alert(1))"_s << QStringList() << u""_s;
    // Markdown ignores blanks and tabs before a target, so the scheme has to be checked behind
    // them.
    QTest::newRow("link with blanks before target")
        << u"[x]( \tdata:text/html,hi)"_s << QStringList() << u""_s;
    // Angle brackets are another way to write a target; the scheme stands behind the "<".
    QTest::newRow("angle-bracket target") << u"[x](<javascript:a>)"_s << QStringList() << u""_s;
    // The "<" of the address is written as "&lt;", which left a relative link behind.
    QTest::newRow("autolink with a digit first") << u"<0.a:t']\\(h>"_s << QStringList() << u""_s;
    QTest::newRow("autolink with a blank first")
        << u"p< b://f.o> and a < b: c"_s << QStringList() << u"< b://f.o>"_s;
    QTest::newRow("angle-bracket web address") << u"![i](<http://e.)< b>"_s << QStringList() << u""_s;
    // The target stands in a definition two lines further down, so looking at "](" alone would not
    // find it.
    QTest::newRow("reference link") << u"[x][r]\n\n[r]: javascript:alert(1)"_s << QStringList() << u""_s;
    // The image becomes a link to the picture.
    QTest::newRow("image") << u"![cat](http://example.com/cat.png)"_s
                           << QStringList { u"http://example.com/cat.png"_s } << u"cat"_s;
    // The image turns into a link of its own, so the picture comes first and the outer target
    // second.
    QTest::newRow("image in a link") << u"[![a](http://e.com/a.png)](https://e.com)"_s
                                     << QStringList { u"http://e.com/a.png"_s, u"https://e.com"_s } << u""_s;
    // The tag has to be shown as text. As HTML it would load a picture, and the text check would
    // not find "<img".
    QTest::newRow("raw image tag") << u"<img src=\"http://example.com/a.png\">"_s << QStringList()
                                   << u"<img"_s;
    QTest::newRow("raw style") << u"<span style=\"font-size:90pt\">big</span>"_s << QStringList()
                               << u"<span"_s;
    QTest::newRow("raw anchor") << u"<a href=\"javascript:x\">x</a>"_s << QStringList() << u"<a"_s;
    QTest::newRow("html block") << u"<div>\n<img src=x>\n</div>"_s << QStringList() << u"<div>"_s;
    // As HTML the comment would vanish from the view; escaped, its words remain visible.
    QTest::newRow("comment") << u"a <!-- hidden --> b"_s << QStringList() << u"hidden"_s;
    QTest::newRow("autolink to ftp") << u"<ftp://example.com/f>"_s << QStringList() << u""_s;
    // The reader links bare addresses on its own, so leaving this one alone is not enough. The
    // escaped colon in "ftp\://" of the formats table prevents that.
    QTest::newRow("bare ftp address") << u"ftp://files.example.com/a"_s << QStringList() << u""_s;
    // The first bracket is already escaped by the user. Escaping it a second time would turn the
    // backslash into text and bring the link to life.
    QTest::newRow("escaped bracket stays text") << u"\\[x](javascript:a)"_s << QStringList() << u""_s;
    // The reader takes each NUL for the replacement character, which joined an autolink to another scheme.
    QTest::newRow("NUL characters") << u"[or ht](t:ps\0mh\0//x.de/]?(t\0\0mh\0//x.de/]?(t\0h<\0m:ps>"_s
                                    << QStringList { u"http://x.de/"_s, u"http://x.de/"_s } << u""_s;
}

void TestChatText::markdownShowsOnlySafeLinks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QFETCH(QString, shown);
    const QString markdown = util::formatChatTextMarkdown(text);
    const Rendered rendered = render(markdown);
    QCOMPARE(rendered.images, 0);
    // QVERIFY2 instead of QCOMPARE, so that a failure shows the Markdown that produced the links.
    QVERIFY2(rendered.links == links, qPrintable(markdown + u" links to "_s + rendered.links.join(u", "_s)));
    if (!shown.isEmpty())
        QVERIFY2(rendered.text.contains(shown), qPrintable(markdown + u" shows "_s + rendered.text));
}

// A safe text comes back as it is: the user's own Markdown is not changed.
void TestChatText::sanitizedMarkdownStaysWhenSafe_data()
{
    // These go to the sanitizer directly, because formatChatTextMarkdown would also add links of
    // its own.
    QTest::addColumn<QString>("markdown");
    QTest::newRow("emphasis and lists") << u"**bold** _it_\n\n- one\n- two"_s;
    QTest::newRow("allowed link") << u"[a](https://example.com/x)"_s;
    // The blank before the target is looked past when the scheme is checked, but it is not
    // removed.
    QTest::newRow("allowed link with blank") << u"[a]( tel:+4989)"_s;
    // A "<" followed by a blank starts no tag, so nothing needs escaping.
    QTest::newRow("comparison") << u"a < b and c > d"_s;
    // Only "!" directly before "[" makes an image; with a blank between them the link stays a
    // link.
    QTest::newRow("exclamation") << u"wow! [a](http://a.de)"_s;
    QTest::newRow("code") << u"`x` and\n\n    indented"_s;
}

void TestChatText::sanitizedMarkdownStaysWhenSafe()
{
    QFETCH(QString, markdown);
    QCOMPARE(util::sanitizeChatMarkdown(markdown), markdown);
}

// QTextDocument works with fonts and so needs the GUI application object that this macro creates.
QTEST_MAIN(TestChatText)
#include "tst_chattext.moc"
