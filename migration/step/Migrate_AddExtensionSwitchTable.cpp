#include "migration/step/Migrate_AddExtensionSwitchTable.h"

namespace qv::migration::step {

MigrationStepResult Migrate_AddExtensionSwitchTable::migrate(MigrationContext& context)
{
    const bool ok = execQuery(context.db,
        QStringLiteral(
            "CREATE TABLE extensionswitch ( name TEXT, updated INTEGER, state BOOLEAN, source TEXT, "
            "target TEXT, CONSTRAINT Pk_extensionswitch_name PRIMARY KEY ( name ) );"));
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
