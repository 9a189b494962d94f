#pragma once

class QSqlError;

namespace service::store {

// The SQLite result codes that decisions about the client database look at. The driver reports
// extended codes (1811 is a constraint raised by a trigger, 1032 a read-only file that was moved);
// their low byte is the primary code, and that is what is compared.
enum SqliteResult {
    SqliteOk = 0,
    SqliteError = 1,
    SqlitePermission = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteNoMemory = 7,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteConstraint = 19,
    SqliteMisuse = 21,
    SqliteAuthorization = 23,
    SqliteNotADatabase = 26,
};

// The primary result code of a native (possibly extended) one; 0 for none.
int sqlitePrimaryCode(int nativeCode);
// The primary result code of a failed statement; 0 when the error carries no SQLite code.
int sqlitePrimaryCode(const QSqlError& error);

// Another connection holds a lock: the same statement may succeed a moment later.
bool isSqliteBusy(int primaryCode);
// The file cannot be reached as it is now (locked, unreadable, unwritable, full, out of memory):
// such a failure says nothing about what the database holds.
bool isSqliteUnavailable(int primaryCode);
// The database cannot grow, or a file of it cannot be made: the disk (or the database) is full.
bool isSqliteOutOfSpace(int primaryCode);

} // namespace service::store
