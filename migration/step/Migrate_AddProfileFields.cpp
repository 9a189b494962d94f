#include "migration/step/Migrate_AddProfileFields.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddProfileFields::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("roster")))
        return StepSuccess;
    const bool ok = addColumns(context.db, QStringLiteral("roster"),
        { QStringLiteral("status_icon INTEGER"), QStringLiteral("status_color INTEGER"),
            QStringLiteral("profile_displayName TEXT"), QStringLiteral("publish_icon TEXT") });
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
