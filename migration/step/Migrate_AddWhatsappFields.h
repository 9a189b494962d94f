#pragma once

#include "migration/step/MigrationStepBase.h"

namespace qv::migration::step {

// Gives the members of a WhatsApp row's content that a conversation shows columns of their own:
// message (its "msg"), file (its "file", as JSON text), isErrorMsg, lastHandled (the message of its
// newest annotation) and whether it has notes or annotations. Triggers on every insert and every
// change of the content keep them up to date, whoever writes the row; the stored rows are filled from
// their content, which stays as it is for everything else that reads it. A content that is no JSON
// has none of them.
class Migrate_AddWhatsappFields : public MigrationStepBase
{
public:
    static MigrationStepResult migrate(MigrationContext& context);
};

} // namespace qv::migration::step
