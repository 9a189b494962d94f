#include "migration/step/Migrate_AddEventTimeColumn.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddEventTimeColumn::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("roster")))
        return StepSuccess;
    return addColumns(
               context.db, QStringLiteral("roster"), { QStringLiteral("event_time INTEGER DEFAULT 0") })
        ? StepSuccess
        : StepFailure;
}

} // namespace qv::migration::step
