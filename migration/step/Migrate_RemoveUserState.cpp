#include "migration/step/Migrate_RemoveUserState.h"

namespace qv::migration::step {

MigrationStepResult Migrate_RemoveUserState::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("roster")))
        return StepSuccess;
    return execQuery(context.db, QStringLiteral("ALTER TABLE roster DROP COLUMN user_state;")) ? StepSuccess
                                                                                               : StepFailure;
}

} // namespace qv::migration::step
