#include "migration/step/Migrate_TransformLabelsJson.h"

namespace qv::migration::step {

MigrationStepResult Migrate_TransformLabelsJson::migrate(MigrationContext& context)
{
    // [{"dn": "A", "n": .., "t": .., "v": .., "val": ..}, ...] becomes {"A": {"n": .., "t": .., "v": ..,
    // "val": ..}, ...}
    const bool ok = execQuery(context.db,
        QStringLiteral("UPDATE journal SET labels = CASE WHEN labels IS NULL THEN '{}' ELSE ("
                       " SELECT json_group_object(json_extract(value, '$.dn'),"
                       "   json_object('n', json_extract(value, '$.n'), 't', json_extract(value, '$.t'),"
                       "               'v', json_extract(value, '$.v'), 'val', json_extract(value, '$.val')))"
                       " FROM json_each(journal.labels)) END;"));
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
