#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Drops the unused user state column of the roster.
class Migrate_RemoveUserState : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
