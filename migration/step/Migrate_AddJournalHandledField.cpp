#include "migration/step/Migrate_AddJournalHandledField.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddJournalHandledField::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("journal")))
        return StepSuccess;
    const bool ok = addColumns(context.db, QStringLiteral("journal"),
                        { QStringLiteral("handled INTEGER"), QStringLiteral("annotatable BOOLEAN") })
        && execQuery(context.db, QStringLiteral("UPDATE journal SET handled = 1;"))
        && execQuery(context.db, QStringLiteral("UPDATE journal SET annotatable = 0;"));
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
