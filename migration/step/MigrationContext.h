#pragma once

#include <QSqlDatabase>

namespace qv::migration {

// What a migration step works on: the open client database.
struct MigrationContext
{
    QSqlDatabase db;
};

} // namespace qv::migration
