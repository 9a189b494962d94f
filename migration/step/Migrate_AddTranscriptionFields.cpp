#include "migration/step/Migrate_AddTranscriptionFields.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddTranscriptionFields::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("journal")))
        return StepFailure;
    const bool ok = addColumns(context.db, QStringLiteral("journal"),
        { QStringLiteral("transcriptionMode INTEGER DEFAULT 0"),
            QStringLiteral("transcriptionResult INTEGER DEFAULT 0"),
            QStringLiteral("transcription TEXT DEFAULT ''") });
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
