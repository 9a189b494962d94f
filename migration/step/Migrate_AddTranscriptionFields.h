#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the voicemail transcription columns to the call history.
class Migrate_AddTranscriptionFields : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
