#include "migration/step/Migrate_AddPublicGroupUrlColumn.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddPublicGroupUrlColumn::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("roster")))
        return StepSuccess;
    return addColumns(context.db, QStringLiteral("roster"), { QStringLiteral("public_group_url TEXT") })
        ? StepSuccess
        : StepFailure;
}

} // namespace qv::migration::step
