#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Drops the stored audio-device configuration.
class Migrate_ClearAudioConfig : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
