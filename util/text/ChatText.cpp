#include "util/text/ChatText.h"

#include <QList>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr QRegularExpression::PatternOptions kPatternOptions = QRegularExpression::CaseInsensitiveOption
    | QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption;

QString urlPattern()
{
    const QString tld = QStringLiteral("com|net|org|edu|gov|mil|aero|asia|biz|cat|coop|info|int|jobs|mobi|"
                                       "museum|name|post|pro|tel|travel|xxx|"
                                       "ac|ad|ae|af|ag|ai|al|am|an|ao|aq|ar|as|at|au|aw|ax|az|ba|bb|bd|be|bf|"
                                       "bg|bh|bi|bj|bm|bn|bo|br|bs|bt|bv|"
                                       "bw|by|bz|ca|cc|cd|cf|cg|ch|ci|ck|cl|cm|cn|co|cr|cs|cu|cv|cx|cy|cz|dd|"
                                       "de|dj|dk|dm|do|dz|ec|ee|eg|eh|er|"
                                       "es|et|eu|fi|fj|fk|fm|fo|fr|ga|gb|gd|ge|gf|gg|gh|gi|gl|gm|gn|gp|gq|gr|"
                                       "gs|gt|gu|gw|gy|hk|hm|hn|hr|ht|hu|"
                                       "id|ie|il|im|in|io|iq|ir|is|it|je|jm|jo|jp|ke|kg|kh|ki|km|kn|kp|kr|kw|"
                                       "ky|kz|la|lb|lc|li|lk|lr|ls|lt|lu|"
                                       "lv|ly|ma|mc|md|me|mg|mh|mk|ml|mm|mn|mo|mp|mq|mr|ms|mt|mu|mv|mw|mx|my|"
                                       "mz|na|nc|ne|nf|ng|ni|nl|no|np|nr|"
                                       "nu|nz|om|pa|pe|pf|pg|ph|pk|pl|pm|pn|pr|ps|pt|pw|py|qa|re|ro|rs|ru|rw|"
                                       "sa|sb|sc|sd|se|sg|sh|si|sj|Ja|sk|"
                                       "sl|sm|sn|so|sr|ss|st|su|sv|sx|sy|sz|tc|td|tf|tg|th|tj|tk|tl|tm|tn|to|"
                                       "tp|tr|tt|tv|tw|tz|ua|ug|uk|us|uy|"
                                       "uz|va|vc|ve|vg|vi|vn|vu|wf|ws|ye|yt|yu|za|zm|zw");
    // A URL does not end in punctuation or a closing quote.
    const QString endClass = u"[^\\s`!()\\[\\]{};:'\".,<>?\u00AB\u00BB\u201C\u201D\u2018\u2019]"_qs;
    return QStringLiteral(R"((?:https?|ftp)://\S+)") // with a scheme: up to the next white space
        + QStringLiteral(R"(|(?i)\b()")
        // with a path
        + QStringLiteral(R"((?:https?:(?:/{1,3}|[a-z0-9%])|[a-z0-9.\-]+[.](?:)") + tld + QStringLiteral(")/)")
        + QStringLiteral(R"((?:[^\s()<>{}\[\]]+|\([^\s()]*?\([^\s()]+\)[^\s()]*?\)|\([^\s]+?\))+)")
        + QStringLiteral(R"((?:\([^\s()]*?\([^\s()]+\)[^\s()]*?\)|\([^\s]+?\)|)") + endClass
        + QStringLiteral(")")
        // or a bare domain name that is not part of an e-mail address
        + QStringLiteral(R"(|(?:(?<!@)[a-z0-9]+(?:[.\-][a-z0-9]+)*[.](?:)") + tld
        + QStringLiteral(R"()\b/?(?!@)))") + QStringLiteral(")");
}

const QRegularExpression URL_REGEX(urlPattern(), kPatternOptions);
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
    for (const TextPart& part : splitByPattern(text, URL_REGEX)) {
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

QString formatChatTextMarkdown(const QString& text)
{
    if (text.isEmpty())
        return text;

    QString markdown;
    markdown.reserve(text.size() * 2);
    for (const TextPart& part : splitByPattern(text, URL_REGEX)) {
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
        if (url.isValid())
            markdown += markdownLink(part.text, url.toString());
        else
            markdown += part.text;
    }
    return markdown;
}

} // namespace util
