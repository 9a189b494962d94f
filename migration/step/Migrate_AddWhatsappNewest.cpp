#include "migration/step/Migrate_AddWhatsappNewest.h"

namespace qv::migration::step {

namespace {

// The team part of a target: the target itself when it has one "/", else up to its second "/".
QString teamPart(const QString& target)
{
    return QStringLiteral(
        "CASE WHEN instr(substr(%1, instr(%1, '/') + 1), '/') = 0 THEN %1 ELSE substr(%1, 1, "
        "instr(%1, '/') + instr(substr(%1, instr(%1, '/') + 1), '/') - 1) END")
        .arg(target);
}

// Replaces the stored item of one pair of number and target by its newest: the pair's newest row with a
// message or a file, and each of its notes, ranked by time in milliseconds, then name, then note. A
// row whose content is no JSON offers no item.
QString refresh(const QString& row)
{
    const QString number = row + QStringLiteral(".number");
    const QString target = row + QStringLiteral(".target");
    return QStringLiteral(
        "DELETE FROM whatsapp_newest WHERE number = %1 AND target = %2; "
        "INSERT INTO whatsapp_newest (number, target, team, id, note, tmstmp, name) SELECT %1, %2, %3, id, "
        "note, tmstmp, name FROM (SELECT w.rowid AS id, -1 AS note, w.time * 1000 AS tmstmp, w.name AS name "
        "FROM whatsapp AS w WHERE w.rowid = (SELECT r.rowid FROM whatsapp AS r WHERE r.number = %1 AND "
        "r.target = %2 AND json_valid(r.content) AND (json_extract(r.content, '$.msg') != '' OR "
        "json_extract(r.content, '$.file') NOT NULL) ORDER BY r.time DESC, r.timeNanos DESC, r.name DESC "
        "LIMIT 1) UNION ALL SELECT w.rowid, notes.key, json_extract(notes.value, '$.timestamp'), w.name FROM "
        "whatsapp AS w, json_each(CASE WHEN json_valid(w.content) THEN w.content END, '$.notes') AS notes "
        "WHERE w.number = %1 AND w.target = %2 AND instr(w.content, '\"notes\"') > 0) ORDER BY tmstmp DESC, "
        "name DESC, note DESC LIMIT 1; ")
        .arg(number, target, teamPart(target));
}

} // namespace

MigrationStepResult Migrate_AddWhatsappNewest::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("whatsapp")))
        return StepFailure;
    // The lookups the triggers make, and that the store makes as well.
    const QStringList statements = {
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_whatsapp_conversation ON whatsapp ( number, target, "
                       "time DESC, timeNanos DESC );"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_whatsapp_notes ON whatsapp ( number ) WHERE "
                       "instr(content, '\"notes\"') > 0;"),
        QStringLiteral(
            "CREATE TABLE whatsapp_newest ( number TEXT NOT NULL, target TEXT NOT NULL, team TEXT "
            "NOT NULL, id INTEGER NOT NULL, note INTEGER NOT NULL, tmstmp INTEGER, name TEXT NOT NULL, "
            "PRIMARY KEY ( number, target ) ) WITHOUT ROWID;"),
        QStringLiteral("CREATE TRIGGER whatsapp_newest_insert AFTER INSERT ON whatsapp BEGIN ")
            + refresh(QStringLiteral("NEW")) + QStringLiteral("END;"),
        QStringLiteral("CREATE TRIGGER whatsapp_newest_update AFTER UPDATE OF name, target, time, timeNanos, "
                       "number, content ON whatsapp BEGIN ")
            + refresh(QStringLiteral("OLD")) + refresh(QStringLiteral("NEW")) + QStringLiteral("END;"),
        QStringLiteral("CREATE TRIGGER whatsapp_newest_delete AFTER DELETE ON whatsapp BEGIN ")
            + refresh(QStringLiteral("OLD")) + QStringLiteral("END;"),
        // The stored rows: the same ranking over every pair at once.
        QStringLiteral(
            "INSERT INTO whatsapp_newest (number, target, team, id, note, tmstmp, name) SELECT number, "
            "target, "
            "%1, id, note, tmstmp, name FROM (SELECT *, row_number() OVER (PARTITION BY number, target ORDER "
            "BY "
            "tmstmp DESC, name DESC, note DESC) AS newestFirst FROM (SELECT p.number, p.target, w.rowid AS "
            "id, "
            "-1 AS note, w.time * 1000 AS tmstmp, w.name FROM (SELECT number, target, (SELECT r.rowid FROM "
            "whatsapp AS r WHERE r.number = d.number AND r.target = d.target AND json_valid(r.content) AND "
            "(json_extract(r.content, '$.msg') != '' OR json_extract(r.content, '$.file') NOT NULL) ORDER BY "
            "r.time DESC, r.timeNanos DESC, r.name DESC LIMIT 1) AS id FROM (SELECT DISTINCT number, target "
            "FROM whatsapp) AS d) AS p, whatsapp AS w WHERE w.rowid = p.id UNION ALL SELECT w.number, "
            "w.target, "
            "w.rowid, notes.key, json_extract(notes.value, '$.timestamp'), w.name FROM whatsapp AS w, "
            "json_each(CASE WHEN json_valid(w.content) THEN w.content END, '$.notes') AS notes WHERE "
            "instr(w.content, '\"notes\"') > 0)) WHERE newestFirst = 1;")
            .arg(teamPart(QStringLiteral("target"))),
    };
    for (const QString& statement : statements) {
        if (!execQuery(context.db, statement))
            return StepFailure;
    }
    return StepSuccess;
}

} // namespace qv::migration::step
