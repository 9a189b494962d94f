#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the annotations column and turns handled marks into handled times.
class Migrate_AddJournalNotes : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
