/*
 * Caches per thread where each column name was last found, to spare the search.
 */
#include "util/sql/SqlRecordValue.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>

namespace util {

QVariant sqlRecordValue(const QSqlRecord& record, const QString& name)
{
    thread_local QHash<QString, int> lastIndex;
    const auto found = lastIndex.constFind(name);
    if (found != lastIndex.cend() && *found >= 0 && *found < record.count()
        && record.fieldName(*found) == name)
        return record.value(*found);
    // A missing name stores -1, which fails the range test, so it is searched anew.
    const int index = record.indexOf(name);
    lastIndex.insert(name, index);
    return record.value(index);
}

} // namespace util
