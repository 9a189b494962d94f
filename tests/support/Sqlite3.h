#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace testsupport {

// Runs the sqlite3 program on the file with the statements and returns its output lines (the
// columns of a row joined by "|"). ok, when given, tells whether the program ran and succeeded.
QStringList sqlite3(const QString& file, const QString& sql, bool* ok = nullptr);

// The bytes that the page cache of an open SQLite connection holds; -1 when it is no SQLite
// connection. Call it on the connection's thread.
qint64 pageCacheBytes(const QSqlDatabase& database);

} // namespace testsupport
