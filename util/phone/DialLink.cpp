/*
 * Tests the text before the first colon against the dialling schemes, then cuts the number from
 * the rest and hands it to canonicalizeNumber.
 */
#include "util/phone/DialLink.h"

#include "util/phone/NumberCanonicalizer.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace util {

namespace {

QStringView schemeOf(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? QStringView() : QStringView(text).left(colon).trimmed();
}

} // namespace

bool isDialLink(const QString& text)
{
    const QStringView scheme = schemeOf(text.trimmed());
    for (const QLatin1String dialling :
        { QLatin1String("tel"), QLatin1String("callto"), QLatin1String("sip") }) {
        if (scheme.compare(dialling, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString numberFromDialLink(const QString& link)
{
    const QString text = link.trimmed();
    if (!isDialLink(text))
        return QString();
    QStringView target = QStringView(text).mid(text.indexOf(QLatin1Char(':')) + 1);
    if (target.startsWith(QLatin1String("//")))
        target = target.mid(2);
    // Cut before decoding, so that an escaped "%3B" cannot end the number: "tel:+49%2030;ext=5"
    // leaves "+49%2030", which decodes to "+49 30" and becomes "004930".
    const qsizetype end = target.indexOf(QRegularExpression(QStringLiteral("[@;?]")));
    if (end >= 0)
        target = target.left(end);
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8()).trimmed();
    const QString number = canonicalizeNumber(decoded);
    // The canonical form hands back what holds no digit at all: that names no number.
    for (const QChar c : number) {
        if (c.isDigit())
            return number;
    }
    // Reached by "sip:alice@host": "alice" has nothing dialable, so canonicalizeNumber returns it
    // as it came, and the loop finds no digit.
    return QString();
}

} // namespace util
