#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace util {

// The time as hours and minutes in the locale's short format; some locales' short format (the C
// locale's among them) carries the seconds too, which are left out.
QString clockTime(const QTime& time, const QLocale& locale = QLocale());

} // namespace util
