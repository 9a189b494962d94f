#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the public group address to the roster.
class Migrate_AddPublicGroupUrlColumn : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
