#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the event time to the roster.
class Migrate_AddEventTimeColumn : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
