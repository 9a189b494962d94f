#include "util/text/ChatText.h"

#include "util/text/WebAddresses.h"

#include <QList>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr QRegularExpression::PatternOptions kPatternOptions = QRegularExpression::CaseInsensitiveOption
    | QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption;

const QRegularExpression PHONE_NUMBER_REGEX(
    QStringLiteral(R"((\+?(\d{1,3}[ ]?))?([-.(/]*(\d+)[-. )/]*)?((\d{3,})[-. ]*(\d{2,})(?:[-.x ]*(\d+))?))"),
    kPatternOptions);
// A scheme of its own, in any letter case.
const QRegularExpression SCHEME_REGEX(
    QStringLiteral("^(?:https?|ftp):"), QRegularExpression::CaseInsensitiveOption);

struct TextPart
{
    QString text;
    bool plain;
};

QList<TextPart> splitByPattern(const QString& text, const QRegularExpression& pattern)
{
    QList<TextPart> parts;
    qsizetype previousEnd = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > previousEnd)
            parts.append({ text.mid(previousEnd, match.capturedStart() - previousEnd), true });
        parts.append({ match.captured(), false });
        previousEnd = match.capturedEnd();
    }
    if (previousEnd < text.size())
        parts.append({ text.mid(previousEnd), true });
    return parts;
}

QList<TextPart> splitByWebAddresses(const QString& text)
{
    QList<TextPart> parts;
    qsizetype previousEnd = 0;
    for (const util::WebAddressSpan& span : util::findWebAddresses(text)) {
        if (span.start > previousEnd)
            parts.append({ text.mid(previousEnd, span.start - previousEnd), true });
        parts.append({ text.mid(span.start, span.end - span.start), false });
        previousEnd = span.end;
    }
    if (previousEnd < text.size())
        parts.append({ text.mid(previousEnd), true });
    return parts;
}

QString telephoneTarget(const QString& number)
{
    return QUrl(QStringLiteral("tel:") + number, QUrl::TolerantMode).toString();
}

// The link target of a web address: its own scheme, else "http://".
QUrl webTarget(const QString& address)
{
    const QString target
        = SCHEME_REGEX.match(address).hasMatch() ? address : QStringLiteral("http://") + address;
    return QUrl(target, QUrl::TolerantMode);
}

// The schemes that a link of a chat text may have; "quvera" is the client's own.
constexpr const char* kAllowedSchemes[] = { "http", "https", "mailto", "tel", "quvera" };

// A "<" before anything but white space may start raw HTML or an autolink in Markdown (the reader
// takes autolinks whose scheme begins with a digit, too).
bool startsTag(QChar next)
{
    return !next.isNull() && !next.isSpace();
}

bool isSchemeCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'+'
        || c == u'-' || c == u'.';
}

// The reader takes any ASCII character for the first of an autolink's scheme, a blank too: "< b:x>"
// is a link to " b:x". rest is what follows the "<".
bool startsAutolinkAfterBlank(QStringView rest)
{
    if (rest.isEmpty() || rest.at(0).unicode() > 0x7f || !rest.at(0).isSpace())
        return false;
    constexpr qsizetype kLongestScheme = 32;
    for (qsizetype i = 1; i < rest.size() && i <= kLongestScheme; ++i) {
        if (rest.at(i) == u':')
            return i >= 2;
        if (!isSchemeCharacter(rest.at(i)))
            return false;
    }
    return false;
}

// Whether a link destination (after optional white space) begins with an allowed scheme and its
// colon, written out in plain letters. A destination in angle brackets never qualifies: its "<" comes
// before a letter and is written as "&lt;", which turns the destination into a relative one.
bool destinationHasAllowedScheme(QStringView rest)
{
    qsizetype i = 0;
    while (i < rest.size()
        && (rest.at(i) == u' ' || rest.at(i) == u'\t' || rest.at(i) == u'\n' || rest.at(i) == u'\r'))
        ++i;
    rest = rest.sliced(i);
    for (const char* allowed : kAllowedSchemes) {
        const QLatin1String scheme(allowed);
        if (rest.size() > scheme.size() && rest.startsWith(scheme, Qt::CaseInsensitive)
            && rest.at(scheme.size()) == u':')
            return true;
    }
    return false;
}

// Whether the characters before position i are the scheme (any letter case).
bool isSchemeBefore(const QString& text, qsizetype i, QStringView scheme)
{
    return i >= scheme.size()
        && QStringView(text).sliced(i - scheme.size(), scheme.size()).compare(scheme, Qt::CaseInsensitive)
        == 0;
}

bool hasAngleBracket(const QString& text)
{
    return text.contains(u'<') || text.contains(u'>');
}

QString htmlLink(const QString& color, const QString& target, const QString& text)
{
    // QUrl's string form percent-encodes quotation marks, so the target stays inside its attribute.
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>").arg(color, target, text);
}

QString markdownLink(const QString& text, const QString& target)
{
    return QStringLiteral("[%1](%2)").arg(text, target);
}

} // namespace

namespace util {

QString formatChatText(const QString& text, const QString& color)
{
    if (text.isEmpty())
        return text;

    QString html;
    html.reserve(text.size() * 2);
    for (const TextPart& part : splitByWebAddresses(text)) {
        if (part.plain) {
            for (const TextPart& sub : splitByPattern(part.text, PHONE_NUMBER_REGEX)) {
                if (sub.plain)
                    html += sub.text.toHtmlEscaped();
                else
                    html += htmlLink(color, telephoneTarget(sub.text), sub.text);
            }
            continue;
        }
        if (hasAngleBracket(part.text)) {
            html += part.text.toHtmlEscaped();
            continue;
        }
        const QUrl url = webTarget(part.text);
        if (url.isValid())
            html += htmlLink(color, url.toString(), part.text.toHtmlEscaped());
        else
            html += part.text.toHtmlEscaped();
    }
    return QStringLiteral("<div style=\"white-space: pre-wrap;\">%1</div>").arg(html);
}

QString formatChatTextMarkdown(const QString& rawText)
{
    if (rawText.isEmpty())
        return rawText;
    // The Markdown reader reads U+0000 as the replacement character (as CommonMark asks): the
    // text is checked as it will be read, so that no NUL splits a link for the checks alone.
    QString text = rawText;
    text.replace(QChar(0), QChar::ReplacementCharacter);

    QString markdown;
    markdown.reserve(text.size() * 2);
    for (const TextPart& part : splitByWebAddresses(text)) {
        if (part.plain) {
            for (const TextPart& sub : splitByPattern(part.text, PHONE_NUMBER_REGEX)) {
                if (sub.plain) {
                    markdown += sub.text;
                } else {
                    QString target = telephoneTarget(sub.text);
                    target.removeIf([](QChar c) { return c.isSpace(); });
                    markdown += markdownLink(sub.text, target);
                }
            }
            continue;
        }
        if (hasAngleBracket(part.text)) {
            markdown += part.text.toHtmlEscaped();
            continue;
        }
        const QUrl url = webTarget(part.text);
        if (url.isValid() && isAllowedLinkScheme(url.scheme()))
            markdown += markdownLink(part.text, url.toString());
        else
            markdown += part.text;
    }
    return sanitizeChatMarkdown(markdown);
}

QString sanitizeChatMarkdown(const QString& markdown)
{
    QString safe;
    safe.reserve(markdown.size() + 16);
    qsizetype backslashes = 0; // directly before the character at hand
    for (qsizetype i = 0; i < markdown.size(); ++i) {
        const QChar c = markdown.at(i);
        const QChar next = i + 1 < markdown.size() ? markdown.at(i + 1) : QChar();
        const QChar previous = i > 0 ? markdown.at(i - 1) : QChar();
        // A character after an odd number of backslashes is already literal.
        const bool literal = backslashes % 2 == 1;
        backslashes = c == u'\\' ? backslashes + 1 : 0;
        if (literal) {
            safe += c;
            continue;
        }
        if (c == u'<' && (startsTag(next) || startsAutolinkAfterBlank(QStringView(markdown).sliced(i + 1)))) {
            // A tag, comment, declaration or autolink: shown as text.
            safe += QLatin1String("&lt;");
        } else if (c == u'!' && next == u'[') {
            // An image: its description becomes a link or text.
            safe += QLatin1String("\\!");
        } else if ((c == u'(' || c == u':') && previous == u']'
            && !destinationHasAllowedScheme(QStringView(markdown).sliced(i + 1))) {
            // An inline link or a link reference definition to another scheme: shown as text.
            safe += u'\\';
            safe += c;
        } else if (c == u':' && isSchemeBefore(markdown, i, u"ftp")
            && QStringView(markdown).sliced(i + 1).startsWith(u"//")) {
            // The extended autolinks would make an ftp address a link.
            safe += QLatin1String("\\:");
        } else {
            safe += c;
        }
    }
    return safe;
}

bool isAllowedLinkScheme(const QString& scheme)
{
    for (const char* allowed : kAllowedSchemes) {
        if (scheme.compare(QLatin1String(allowed), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace util
