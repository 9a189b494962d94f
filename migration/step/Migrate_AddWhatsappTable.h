#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Creates the WhatsApp table and the roster's WhatsApp flag.
class Migrate_AddWhatsappTable : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
