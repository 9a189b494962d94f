#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the presence-profile columns to the roster.
class Migrate_AddProfileFields : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
