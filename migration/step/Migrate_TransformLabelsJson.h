#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Turns the call-history label arrays into objects keyed by label name.
class Migrate_TransformLabelsJson : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
