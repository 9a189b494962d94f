#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Moves voicemail transcriptions into the annotations.
class Migrate_TranscriptionToAnnotations : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
