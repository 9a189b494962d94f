#include "migration/step/Migrate_AddWhatsappTable.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddWhatsappTable::migrate(MigrationContext& context)
{
    if (tableExists(context.db, QLatin1String("roster"))
        && !addColumns(
            context.db, QStringLiteral("roster"), { QStringLiteral("has_waba INTEGER DEFAULT 0") }))
        return StepFailure;

    const bool ok
        = execQuery(context.db,
              QStringLiteral("CREATE TABLE whatsapp ( name TEXT NOT NULL PRIMARY KEY, source TEXT NOT NULL, "
                             "target TEXT NOT NULL, time INTEGER NOT NULL, timeNanos INTEGER NOT NULL, "
                             "displayName TEXT, number TEXT NOT NULL, handled INTEGER NOT NULL, "
                             "wamid TEXT NOT NULL, content TEXT );"))
        && execQuery(context.db, QStringLiteral("CREATE INDEX Idx_whatsapp_name ON whatsapp ( name );"));
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
