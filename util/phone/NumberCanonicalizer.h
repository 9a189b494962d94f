#pragma once

#include <QLocale>
#include <QString>

namespace util {

// The dialable form of a number as people type or paste it: digits and "*", "#", "%" only,
// with "00" for a leading "+" and "(0)" trunk digits dropped ("+49 (0)30 123456" gives
// "004930123456"). Returns `number` itself when that form would be empty. Thread-safe.
QString canonicalizeNumber(const QString& number);

// The comparison key of a number: the canonical form without the own country's prefix
// (taken from `locale`) or, for a national number, without its trunk "0". With a German
// locale "+49 (0)30 123456" and "030 / 123456" both give "30123456". Thread-safe.
QString canonicalizeAndShortenNumber(const QString& number, const QLocale& locale);

// "00" and the calling code of the locale's territory ("0049" for de_DE), or an empty text
// when the territory is unknown (also for the C locale).
QString dialCodeForLocale(const QLocale& locale);

} // namespace util
