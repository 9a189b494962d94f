#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Runs the sqlite3 program on the file with the statements and returns its output lines (the
// columns of a row joined by "|"). ok, when given, tells whether the program ran and succeeded.
QStringList sqlite3(const QString& file, const QString& sql, bool* ok = nullptr);

} // namespace testsupport
