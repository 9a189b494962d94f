#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Creates the extension switch log.
class Migrate_AddExtensionSwitchTable : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
