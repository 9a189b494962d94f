#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Creates the table of chat reactions.
class Migrate_AddEmojiReactionTable : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
