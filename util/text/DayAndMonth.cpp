#include "util/text/DayAndMonth.h"

namespace util {

namespace {

// Where the run of the same letter that starts at position i ends.
qsizetype runEnd(const QString& format, qsizetype i)
{
    qsizetype end = i;
    while (end < format.size() && format.at(end) == format.at(i))
        ++end;
    return end;
}

} // namespace

QString dayAndMonth(const QDate& date, const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::LongFormat);
    qsizetype first = -1;
    qsizetype last = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        if (format.at(i) == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        const QChar c = format.at(i);
        const qsizetype end = runEnd(format, i);
        // A day ("d", "dd") or month field; "ddd" and "dddd" are the weekday.
        const bool field = !quoted && ((c == QLatin1Char('d') && end - i <= 2) || c == QLatin1Char('M'));
        if (!field) {
            i = end;
            continue;
        }
        if (first < 0)
            first = i;
        last = end;
        i = end;
    }
    if (first < 0)
        return locale.toString(date, QStringLiteral("d MMM"));
    QString part = format.mid(first, last - first);
    part.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, part);
}

} // namespace util
