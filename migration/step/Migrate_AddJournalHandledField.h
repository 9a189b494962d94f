#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the handled and annotatable marks to the call history.
class Migrate_AddJournalHandledField : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
