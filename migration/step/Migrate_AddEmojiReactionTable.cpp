#include "migration/step/Migrate_AddEmojiReactionTable.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddEmojiReactionTable::migrate(MigrationContext& context)
{
    const bool ok
        = execQuery(context.db,
              QStringLiteral(
                  "CREATE TABLE emojireaction ( event_id TEXT NOT NULL, sender_id INTEGER NOT NULL, "
                  "receiving_event_id TEXT NOT NULL, reaction TEXT NOT NULL, "
                  "CONSTRAINT Pk_emojireactions_event_id PRIMARY KEY ( event_id ), "
                  "UNIQUE(sender_id, receiving_event_id, reaction) );"))
        && execQuery(context.db,
            QStringLiteral("CREATE INDEX Idx_emojireaction_receiving_event_id ON emojireaction ( "
                           "receiving_event_id );"));
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
