#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Columns of a query row read by name: a column that the row lacks, or that holds NULL, reads as an
// empty text, 0 or false.
namespace data::record {

inline QVariant column(const QSqlRecord& record, const char* name)
{
    const int index = record.indexOf(QLatin1String(name));
    return index < 0 ? QVariant() : record.value(index);
}

inline QString text(const QSqlRecord& record, const char* name)
{
    return column(record, name).toString();
}

inline int integer(const QSqlRecord& record, const char* name)
{
    return column(record, name).toInt();
}

inline qint64 integer64(const QSqlRecord& record, const char* name)
{
    return column(record, name).toLongLong();
}

// Flags count only as the integer 1.
inline bool flag(const QSqlRecord& record, const char* name)
{
    const QVariant value = column(record, name);
    return !value.isNull() && value.toString() == QLatin1String("1");
}

} // namespace data::record
