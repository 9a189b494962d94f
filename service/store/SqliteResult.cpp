#include "service/store/SqliteResult.h"

#include <QSqlError>

namespace service::store {

int sqlitePrimaryCode(int nativeCode)
{
    return nativeCode & 0xff;
}

int sqlitePrimaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? sqlitePrimaryCode(code) : 0;
}

bool isSqliteBusy(int primaryCode)
{
    return primaryCode == SqliteBusy || primaryCode == SqliteLocked;
}

bool isSqliteUnavailable(int primaryCode)
{
    switch (primaryCode) {
    case SqlitePermission:
    case SqliteBusy:
    case SqliteLocked:
    case SqliteNoMemory:
    case SqliteReadOnly:
    case SqliteIoError:
    case SqliteFull:
    case SqliteCantOpen:
    case SqliteAuthorization:
        return true;
    default:
        return false;
    }
}

bool isSqliteOutOfSpace(int primaryCode)
{
    return primaryCode == SqliteFull || primaryCode == SqliteCantOpen;
}

} // namespace service::store
