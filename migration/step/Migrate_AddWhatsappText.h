#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Adds the table whatsapp_text, the searchable text of every row of the WhatsApp table (its message
// and its notes' messages, decoded from the content), kept up to date by triggers on every insert,
// change and deletion of a row, and fills it from the stored rows. A search reads it to pick the rows
// whose content it then matches exactly, instead of decoding every row's content.
class Migrate_AddWhatsappText : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
