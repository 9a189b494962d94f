#include "migration/step/Migrate_AddJournalNotes.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddJournalNotes::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("journal")))
        return StepSuccess;
    // The handled mark 1 of an annotatable entry becomes a handled time: the entry's time plus 10 s.
    const bool ok = addColumns(context.db, QStringLiteral("journal"), { QStringLiteral("annotations TEXT") })
        && execQuery(context.db,
            QStringLiteral(
                "UPDATE journal SET handled = (time + 10) WHERE handled = 1 AND annotatable = 1;"));
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
