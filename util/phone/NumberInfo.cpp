#include "util/phone/NumberInfo.h"

#include "util/phone/AreaCodeTables.h"
#include "util/phone/CountryTables.h"

#include <QCoreApplication>
#include <QObject>
#include <QVariant>

#include <array>
#include <cstdint>

namespace util {

namespace {

struct search_result
{
    // Positions in the digit string before which a space goes; 0 = unused. Split 1 is also
    // the length of the calling code.
    std::array<std::uint8_t, 5> splits {};
    QString place;
    QString country;
};

std::uint64_t base10exp(int n)
{
    if (n < 1 || n > 19)
        return 1;
    std::uint64_t result = 1;
    for (int i = 0; i < n; ++i)
        result *= 10;
    return result;
}

// The digits filled with zeros on the right to 15 digits; 0 when they are no number.
std::uint64_t to_fixed_areacode(const QString& number)
{
    constexpr int keyDigits = 15;
    const QString head = number.left(keyDigits);
    bool ok = false;
    const qulonglong value = head.toULongLong(&ok, 10);
    if (!ok)
        return 0;
    return value * base10exp(keyDigits - int(head.size()));
}

// The last index whose key is <= key (among equal keys the highest), 0 when there is none.
std::size_t search_areacodemap(std::uint64_t key)
{
    const std::uint64_t* keys = areacodes::areacodemap;
    std::size_t low = 0;
    std::size_t high = areacodes::entryCount - 1;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (keys[middle] <= key)
            low = middle;
        else
            high = middle;
    }
    return keys[high] <= key ? high : low;
}

QString resolveName(std::size_t index, const QString& language)
{
    if (language == QLatin1String("de")) {
        const char* german = areacodes::name(areacodes::nameMapDE[index]);
        if (*german)
            return QString::fromUtf8(german);
    }
    return QString::fromUtf8(areacodes::name(areacodes::nameMapEN[index]));
}

// A grouping rule: the digit strings beginning with `prefix` get the listed splits, set from
// split 1 upwards; the splits after them keep their values.
struct GroupingRule
{
    const char* prefix;
    std::uint8_t count;
    std::array<std::uint8_t, 5> splits;
};

// Tested in this order; the first rule whose prefix matches decides.
constexpr GroupingRule groupingRules[] = {
    { "1", 3, { 1, 4, 7 } },
    { "7", 0, {} },
    { "33", 5, { 2, 3, 5, 7, 9 } },
    { "41", 4, { 2, 4, 7, 9 } },
    { "431", 2, { 2, 3 } },
    { "43463", 2, { 2, 5 } },
    { "45", 2, { 2, 6 } },
    { "478", 3, { 2, 5, 7 } },
    { "47", 5, { 2, 3, 5, 7, 9 } },
    { "614", 3, { 2, 5, 8 } },
    { "61", 3, { 2, 3, 7 } },
    { "224", 3, { 3, 6, 9 } },
    { "354", 2, { 3, 6 } },
    { "852", 2, { 3, 7 } },
    { "853", 2, { 3, 7 } },
};

QString nanpCountry(const QString& number)
{
    const QStringView areaCode = QStringView(number).mid(1, 3);
    if (countrytables::isCanadaAreaCode(areaCode))
        return QObject::tr("Canada");
    if (countrytables::isUsaAreaCode(areaCode))
        return QObject::tr("United States of America");
    if (const char* name = countrytables::nanpNameForAreaCode(areaCode))
        return QCoreApplication::translate("nanp-prefixes", name);
    return QString();
}

QString russianRangeCountry(const QString& number)
{
    if (number.startsWith(QLatin1String("77")))
        return QObject::tr("Republic of Kazakhstan");
    // Abkhazia has both the ranges 7840 and 7940; the rest of 78 (St Petersburg, Murmansk,
    // Pskov ...) is Russian.
    if (number.startsWith(QLatin1String("7840")) || number.startsWith(QLatin1String("7940")))
        return QObject::tr("Abkhazia");
    return QObject::tr("Russian Federation");
}

void enhanceResult(const QString& number, search_result& result)
{
    for (const GroupingRule& rule : groupingRules) {
        if (!number.startsWith(QLatin1String(rule.prefix)))
            continue;
        for (int i = 0; i < rule.count; ++i)
            result.splits[i] = rule.splits[i];
        if (rule.prefix[0] == '1' && rule.prefix[1] == '\0')
            result.country = nanpCountry(number);
        else if (rule.prefix[0] == '7' && rule.prefix[1] == '\0')
            result.country = russianRangeCountry(number);
        break;
    }

    if (result.country.isEmpty()) {
        const QStringView callingCode = QStringView(number).left(result.splits[0]);
        if (const char* name = countrytables::countryNameForCode(callingCode))
            result.country = QCoreApplication::translate("country-name-by-prefix", name);
    }
}

search_result search_prefix(const QString& number, const QString& language)
{
    search_result result;
    const std::uint64_t key = to_fixed_areacode(number);
    if (key == 0)
        return result;

    const std::size_t index = search_areacodemap(key);
    const std::uint8_t lengths = areacodes::lengthmap[index];
    const int callingCodeLength = lengths & 0x0F;
    const int prefixLength = callingCodeLength + (lengths >> 4);
    const QString prefix = QString::number(areacodes::areacodemap[index]).left(prefixLength);
    if (number.startsWith(prefix)) {
        result.splits[0] = std::uint8_t(callingCodeLength);
        result.splits[1] = std::uint8_t(prefixLength);
        result.place = resolveName(index, language);
    }

    enhanceResult(number, result);
    return result;
}

} // namespace

QString NumberInfo::displayFormatted() const
{
    QString location;
    if (!country.isEmpty())
        location = place.isEmpty() ? country : QStringLiteral("%1, %2").arg(place, country);
    else
        location = place;

    if (location.isEmpty())
        return formatted;
    return QObject::tr("%1 (%2)").arg(formatted, location);
}

NumberInfo formatNumber(const QString& number, const QString& language)
{
    NumberInfo info;
    if (!number.startsWith(QLatin1String("00")) || number.size() < 5) {
        info.formatted = number;
        return info;
    }

    QString digits = number.mid(2);
    const search_result result = search_prefix(digits, language);
    info.place = result.place;
    info.country = result.country;

    // Highest split first, so that every position counts the digits as they were before
    // any insertion. A position past the end pads with spaces up to it.
    for (auto it = result.splits.rbegin(); it != result.splits.rend(); ++it) {
        const int position = *it;
        if (position == 0)
            continue;
        if (position > digits.size())
            digits.resize(position, QLatin1Char(' '));
        digits.insert(position, QLatin1Char(' '));
    }
    info.formatted = QLatin1Char('+') + digits;
    return info;
}

NumberInfo formatNumber(const QString& number)
{
    // Read once per process: a call made before the application sets its language fixes
    // English for the rest of the run.
    static const QString language = [] {
        QString value;
        if (const QCoreApplication* app = QCoreApplication::instance())
            value = app->property("QV_LANGUAGE").toString();
        return value.isEmpty() ? QStringLiteral("en") : value;
    }();
    return formatNumber(number, language);
}

} // namespace util
