#include "data/journal/FormatDuration.h"

#include <QObject>

namespace data {

QString formatDuration(quint64 seconds)
{
    const quint64 hours = seconds / 3600;
    const quint64 minutes = (seconds % 3600) / 60;
    const quint64 rest = seconds % 60;
    if (seconds >= 3600)
        return QObject::tr("%1 h %2 min %3 sec").arg(hours).arg(minutes).arg(rest);
    if (seconds >= 60)
        return QObject::tr("%1 min %2 sec").arg(minutes).arg(rest);
    return QObject::tr("%1 sec").arg(rest);
}

} // namespace data
