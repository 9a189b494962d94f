#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace util {

// The day and the short month name in the locale's order and words, without year and weekday:
// "5 Mar" in British English, "Mar 5" in American English, "5. März" in German, "5 de mar" in
// Spanish. Taken from the locale's long date format, from its first day or month field to its last.
QString dayAndMonth(const QDate& date, const QLocale& locale = QLocale());

} // namespace util
