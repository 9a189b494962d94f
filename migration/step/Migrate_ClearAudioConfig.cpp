#include "migration/step/Migrate_ClearAudioConfig.h"

namespace qv::migration::step {

MigrationStepResult Migrate_ClearAudioConfig::migrate(MigrationContext& context)
{
    QSqlQuery query(context.db);
    query.prepare(QStringLiteral("DELETE FROM settings WHERE key = :key"));
    query.bindValue(QStringLiteral(":key"), QStringLiteral("client~audioDevices"));
    return execQuery(query) ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
