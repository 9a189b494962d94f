// Fuzzes the forms of chat text that the views show, typed or received:
//  - the web addresses found are ordered, apart and inside the text; on short ASCII texts they are
//    exactly those of the backtracking pattern that the scanner replaces (longer texts make that
//    pattern slow or make it give up);
//  - the Markdown form, read by Qt's own Markdown reader, shows no image and links only to allowed
//    schemes;
//  - the HTML form holds no tag but its own.

#include "util/text/ChatText.h"
#include "util/text/WebAddresses.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Counted in bytes of the input, before it is decoded.
constexpr qsizetype kLongestText = 2048;
// Up to this length, in UTF-16 units, the result is also compared with the pattern.
constexpr qsizetype kLongestComparedText = 24;

// Builds the pattern on the first call and keeps it, since compiling it for every input would slow
// the run down.
const QRegularExpression& referencePattern()
{
    static const QRegularExpression pattern = [] {
        const QString tld
            = QStringLiteral("com|net|org|edu|gov|mil|aero|asia|biz|cat|coop|info|int|jobs|mobi|museum|name|"
                             "post|pro|tel|travel|"
                             "xxx|ac|ad|ae|af|ag|ai|al|am|an|ao|aq|ar|as|at|au|aw|ax|az|ba|bb|bd|be|bf|bg|bh|"
                             "bi|bj|bm|bn|bo|br|bs|"
                             "bt|bv|bw|by|bz|ca|cc|cd|cf|cg|ch|ci|ck|cl|cm|cn|co|cr|cs|cu|cv|cx|cy|cz|dd|de|"
                             "dj|dk|dm|do|dz|ec|ee|"
                             "eg|eh|er|es|et|eu|fi|fj|fk|fm|fo|fr|ga|gb|gd|ge|gf|gg|gh|gi|gl|gm|gn|gp|gq|gr|"
                             "gs|gt|gu|gw|gy|hk|hm|"
                             "hn|hr|ht|hu|id|ie|il|im|in|io|iq|ir|is|it|je|jm|jo|jp|ke|kg|kh|ki|km|kn|kp|kr|"
                             "kw|ky|kz|la|lb|lc|li|"
                             "lk|lr|ls|lt|lu|lv|ly|ma|mc|md|me|mg|mh|mk|ml|mm|mn|mo|mp|mq|mr|ms|mt|mu|mv|mw|"
                             "mx|my|mz|na|nc|ne|nf|"
                             "ng|ni|nl|no|np|nr|nu|nz|om|pa|pe|pf|pg|ph|pk|pl|pm|pn|pr|ps|pt|pw|py|qa|re|ro|"
                             "rs|ru|rw|sa|sb|sc|sd|"
                             "se|sg|sh|si|sj|Ja|sk|sl|sm|sn|so|sr|ss|st|su|sv|sx|sy|sz|tc|td|tf|tg|th|tj|tk|"
                             "tl|tm|tn|to|tp|tr|tt|"
                             "tv|tw|tz|ua|ug|uk|us|uy|uz|va|vc|ve|vg|vi|vn|vu|wf|ws|ye|yt|yu|za|zm|zw");
        // What an address with a path may end with: no space, bracket, quote or punctuation mark.
        // After the slash, "xy." therefore gives "xy" and leaves the full stop to the sentence.
        const QString endClass
            = QString::fromUtf8("[^\\s`!()\\[\\]{};:'\".,<>?\u00AB\u00BB\u201C\u201D\u2018\u2019]");
        // Three forms, tried in this order at each position. A full scheme with "://" takes
        // everything up to the next space, a full stop at the end included. A domain with a path
        // may hold brackets, if they are paired, and ends as endClass demands. A bare domain must
        // not touch an "@" on either side, and the word boundary in front keeps the match from
        // starting in mid-word, so the domain of a mail address is not found.
        const QString text = QStringLiteral(R"((?:https?|ftp)://\S+)") + QStringLiteral(R"(|(?i)\b()")
            + QStringLiteral(R"((?:https?:(?:/{1,3}|[a-z0-9%])|[a-z0-9.\-]+[.](?:)") + tld
            + QStringLiteral(")/)")
            + QStringLiteral(R"((?:[^\s()<>{}\[\]]+|\([^\s()]*?\([^\s()]+\)[^\s()]*?\)|\([^\s]+?\))+)")
            + QStringLiteral(R"((?:\([^\s()]*?\([^\s()]+\)[^\s()]*?\)|\([^\s]+?\)|)") + endClass
            + QStringLiteral(")") + QStringLiteral(R"(|(?:(?<!@)[a-z0-9]+(?:[.\-][a-z0-9]+)*[.](?:)") + tld
            + QStringLiteral(R"()\b/?(?!@)))") + QStringLiteral(")");
        return QRegularExpression(text,
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption
                | QRegularExpression::MultilineOption);
    }();
    return pattern;
}

// Prints the text as hex, because it may hold control characters or line breaks that a terminal
// would garble. The abort is what makes the fuzzer record the input as a failure.
void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", what, text.toUtf8().toHex().constData());
    std::abort();
}

void checkAddresses(const QString& text)
{
    const QList<util::WebAddressSpan> spans = util::findWebAddresses(text);
    qsizetype previousEnd = 0;
    for (const util::WebAddressSpan& span : spans) {
        // Spans include their start and exclude their end. Two may touch, as 0 to 5 and 5 to 9 do,
        // but must not overlap; an empty span fails, and so does one that ends beyond the text.
        if (span.start < previousEnd || span.end <= span.start || span.end > text.size())
            fail("address spans out of order", text);
        previousEnd = span.end;
    }

    if (text.size() > kLongestComparedText)
        return;
    // The scanner is held to the pattern for ASCII only. Any other character ends the check here,
    // after the order of the spans has been tested.
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return;
    }
    QList<util::WebAddressSpan> expected;
    QRegularExpressionMatchIterator it = referencePattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        expected.append({ match.capturedStart(), match.capturedEnd() });
    }
    // Both the number of addresses and their exact limits have to agree.
    if (spans != expected)
        fail("addresses differ from the pattern", text);
}

void checkMarkdown(const QString& text)
{
    QTextDocument document;
    document.setMarkdown(util::formatChatTextMarkdown(text));
    // Goes through every fragment of every block, as images and links are properties of a
    // fragment's character format. This tests what the reader makes of the text, not how the
    // Markdown is written.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                fail("image in the Markdown form", text);
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                // A link without a scheme gives an empty string here and has to pass the same
                // test.
                const QString scheme = QUrl(format.anchorHref()).scheme();
                if (!util::isAllowedLinkScheme(scheme))
                    fail("link to another scheme in the Markdown form", text);
            }
        }
    }
}

void checkHtml(const QString& text)
{
    // The tags that formatChatText() may write itself. The address inside href must hold no quote
    // and no angle bracket: if one got in unescaped, the tag would not match, would stay in the
    // text and be reported below.
    static const QRegularExpression ownTags(QStringLiteral(
        R"(<div style="white-space: pre-wrap;">|</div>|<a style="color:#123456" href="[^"<>]*">|</a>)"));
    // The colour has to be the one written in ownTags, otherwise the function's own link tags
    // would count as foreign.
    QString html = util::formatChatText(text, QStringLiteral("#123456"));
    // With its own tags gone, any angle bracket left must have come from the chat text without
    // being escaped.
    html.remove(ownTags);
    if (html.contains(u'<') || html.contains(u'>'))
        fail("foreign tag in the HTML form", text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's Markdown reader needs fonts, and so an application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made after the platform is set, because the constructor reads it; offscreen lets the run do
    // without a display. Being static, the object outlives this function and serves all inputs.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The cut at 2048 bytes may fall inside a UTF-8 sequence. Decoding turns the broken rest, like
    // any other invalid input, into replacement characters, so the checks get a valid string.
    const QString text = QString::fromUtf8(
        reinterpret_cast<const char*>(data), qsizetype(qMin<std::size_t>(size, kLongestText)));
    checkAddresses(text);
    checkMarkdown(text);
    checkHtml(text);
    return 0;
}
