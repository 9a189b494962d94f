#pragma once

#include <QVariant>

class QSqlRecord;
class QString;

namespace util {

// The value of the named column of a record, as QSqlRecord::value(name) gives it, for readers that
// take many records of one query. QSqlRecord searches all its fields for every name; here the place
// where a name was found last (per thread) is tried first and the search runs only when the field
// there has another name. Meant for records whose column names are distinct, such as one table's
// columns plus computed ones: with a name repeated, a later column of that name may be the one read.
QVariant sqlRecordValue(const QSqlRecord& record, const QString& name);

} // namespace util
