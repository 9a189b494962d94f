/*
 * Reduces typed numbers to dialable characters by ordered replacements, and builds comparison keys
 * by removing the own country's or the trunk prefix.
 */
#include "util/phone/NumberCanonicalizer.h"

#include "util/phone/CountryTables.h"

#include <QRegularExpression>

namespace util {

QString canonicalizeNumber(const QString& number)
{
    // Compiled once per process; afterwards only read, from any thread.
    static const QRegularExpression leadingPlus(QStringLiteral("^[^\\d*#%]*\\+"));
    static const QRegularExpression leadingTrunkZero(QStringLiteral("^\\(0\\)"));
    static const QRegularExpression trunkZero(QStringLiteral("\\(0\\)"));
    static const QRegularExpression notDialable(QStringLiteral("[^\\d*#%]"));

    QString result = number.trimmed();
    // The last replacement deletes plus signs and brackets, so the others must run first: "+49
    // (0)30" becomes "0049 (0)30", "0049 30", then "004930".
    result.replace(leadingPlus, QStringLiteral("00"));
    result.replace(leadingTrunkZero, QStringLiteral("0"));
    result.replace(trunkZero, QString());
    result.replace(notDialable, QString());
    return result.isEmpty() ? number : result;
}

QString dialCodeForLocale(const QLocale& locale)
{
    const QStringList parts = locale.name().split(QLatin1Char('_'), Qt::KeepEmptyParts);
    return countrytables::dialCodeForRegion(parts.isEmpty() ? QStringView() : QStringView(parts.last()));
}

QString canonicalizeAndShortenNumber(const QString& number, const QLocale& locale)
{
    const QString dial = dialCodeForLocale(locale);
    const QString canonical = canonicalizeNumber(number);
    // An unknown territory gives an empty dial, which every text starts with: the canonical form
    // then comes back whole, trunk zero included.
    if (canonical.startsWith(dial))
        return canonical.mid(dial.size());
    // Two zeros open another country's number, which keeps its prefix.
    if (canonical.startsWith(QLatin1Char('0')) && !canonical.startsWith(QLatin1String("00")))
        return canonical.mid(1);
    return canonical;
}

} // namespace util
