#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the table whatsapp_newest, the newest item of every pair of number and target of the WhatsApp
// table (its newest row with a message or a file, or one of its notes when that is newer), kept up to
// date by triggers on every insert, change and deletion of a row, and fills it from the stored rows.
class Migrate_AddWhatsappNewest : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
