#include "migration/step/Migrate_TransformLabelsJson.h"

namespace qv::migration::step {

MigrationStepResult Migrate_TransformLabelsJson::migrate(MigrationContext& context)
{
    // [{"dn": "A", "n": .., "t": .., "v": .., "val": ..}, ...] becomes {"A": {"n": .., "t": .., "v": ..,
    // "val": ..}, ...}. Labels that are no such array (empty text, no JSON, an element without a
    // name) stay as they are: one unreadable row must not stop the migration of all the others.
    const bool ok = execQuery(context.db,
        QStringLiteral("UPDATE journal SET labels = CASE WHEN labels IS NULL THEN '{}' ELSE ("
                       " SELECT json_group_object(json_extract(value, '$.dn'),"
                       "   json_object('n', json_extract(value, '$.n'), 't', json_extract(value, '$.t'),"
                       "               'v', json_extract(value, '$.v'), 'val', json_extract(value, '$.val')))"
                       " FROM json_each(journal.labels)) END"
                       " WHERE labels IS NULL OR (json_valid(labels) AND json_type(labels) = 'array'"
                       "   AND NOT EXISTS (SELECT 1 FROM json_each(journal.labels)"
                       "     WHERE CASE WHEN type = 'object' THEN json_type(value, '$.dn') IS NOT 'text'"
                       "     ELSE 1 END));"));
    return ok ? StepSuccess : StepFailure;
}

} // namespace qv::migration::step
