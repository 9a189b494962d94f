#include "sipstack/SipLogMasker.h"

#include <QRegularExpression>

namespace qv {

namespace {

const QString masked = QStringLiteral("***");

// "inline:" followed by the base64 key, up to a blank, '|' (lifetime, MKI) or the line's end.
const QRegularExpression& inlineKey()
{
    static const QRegularExpression re(
        QStringLiteral("(inline:)[^\\s|]+"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A header line: the name, the scheme, and the credentials up to the end of the line.
const QRegularExpression& authorizationHeader()
{
    static const QRegularExpression re(
        QStringLiteral(
            "((?:^|[\\r\\n]|\\s)(?:Proxy-)?Authorization[ \\t]*:[ \\t]*)([A-Za-z0-9_-]+)?[^\\r\\n]*"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The library's "... algorithm 1 master key <base64>" when it picks a crypto suite.
const QRegularExpression& masterKey()
{
    static const QRegularExpression re(
        QStringLiteral("(master key )[^\\s|]+"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The media layer's "key 1a..f3" when it sets an SRTP key.
const QRegularExpression& keyBytes()
{
    static const QRegularExpression re(QStringLiteral("(\\bkey )[0-9a-fA-F]{2}\\.\\.[0-9a-fA-F]{2}\\b"));
    return re;
}

} // namespace

bool SipLogMasker::needsMasking(const QString& text)
{
    return inlineKey().match(text).hasMatch() || masterKey().match(text).hasMatch()
        || authorizationHeader().match(text).hasMatch() || keyBytes().match(text).hasMatch();
}

QString SipLogMasker::mask(const QString& text)
{
    // Most lines hold none of it; they are returned without a copy.
    if (!text.contains(QLatin1String("inline:"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("authorization"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("key "), Qt::CaseInsensitive)) {
        return text;
    }
    QString result = text;
    result.replace(inlineKey(), QStringLiteral("\\1") + masked);
    result.replace(masterKey(), QStringLiteral("\\1") + masked);
    result.replace(keyBytes(), QStringLiteral("\\1**..**"));

    QString out;
    qsizetype last = 0;
    auto it = authorizationHeader().globalMatch(result);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(result).mid(last, m.capturedStart() - last);
        out += m.captured(1);
        if (m.capturedLength(2) > 0)
            out += m.captured(2) + QLatin1Char(' ');
        out += masked;
        last = m.capturedEnd();
    }
    if (last == 0)
        return result;
    out += QStringView(result).mid(last);
    return out;
}

} // namespace qv
