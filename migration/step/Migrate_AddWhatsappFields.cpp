#include "migration/step/Migrate_AddWhatsappFields.h"

namespace qv::migration::step {

namespace {

// The assignments of the columns from a content.
QString fields(const QString& content)
{
    return QStringLiteral(
        "message = CASE WHEN json_valid(%1) THEN json_extract(%1, '$.msg') END, "
        "file = CASE WHEN json_valid(%1) THEN json_extract(%1, '$.file') END, "
        "isErrorMsg = CASE WHEN json_valid(%1) THEN json_extract(%1, '$.isErrorMsg') END, "
        "lastHandled = CASE WHEN json_valid(%1) AND instr(%1, '\"annotations\"') > 0 THEN (SELECT "
        "json_extract(a.value, '$.message') FROM json_each(%1, '$.annotations') AS a ORDER BY "
        "json_extract(a.value, '$.timestamp') DESC LIMIT 1) END, "
        "hasNotes = CASE WHEN json_valid(%1) THEN coalesce(json_type(%1, '$.notes') IN ('array', 'object'), "
        "0) ELSE 0 END, "
        "hasAnnotations = CASE WHEN json_valid(%1) THEN coalesce(json_type(%1, '$.annotations') IN "
        "('array', 'object'), 0) ELSE 0 END")
        .arg(content);
}

} // namespace

MigrationStepResult Migrate_AddWhatsappFields::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("whatsapp")))
        return StepFailure;
    if (!addColumns(context.db, QStringLiteral("whatsapp"),
            { QStringLiteral("message TEXT"), QStringLiteral("file TEXT"),
                QStringLiteral("isErrorMsg INTEGER"), QStringLiteral("lastHandled TEXT"),
                QStringLiteral("hasNotes INTEGER NOT NULL DEFAULT 0"),
                QStringLiteral("hasAnnotations INTEGER NOT NULL DEFAULT 0") }))
        return StepFailure;
    // The inner updates change no content, so that they start no trigger of the content.
    const QStringList statements = {
        QStringLiteral("CREATE TRIGGER whatsapp_fields_insert AFTER INSERT ON whatsapp BEGIN UPDATE whatsapp "
                       "SET %1 WHERE rowid = NEW.rowid; END;")
            .arg(fields(QStringLiteral("NEW.content"))),
        QStringLiteral(
            "CREATE TRIGGER whatsapp_fields_update AFTER UPDATE OF content ON whatsapp BEGIN UPDATE "
            "whatsapp SET %1 WHERE rowid = NEW.rowid; END;")
            .arg(fields(QStringLiteral("NEW.content"))),
        QStringLiteral("UPDATE whatsapp SET %1;").arg(fields(QStringLiteral("content"))),
        // A conversation asks for the rows of notes and annotations only when its number has any.
        QStringLiteral(
            "CREATE INDEX Idx_whatsapp_items ON whatsapp ( number ) WHERE hasNotes OR hasAnnotations;"),
    };
    for (const QString& statement : statements) {
        if (!execQuery(context.db, statement))
            return StepFailure;
    }
    return StepSuccess;
}

} // namespace qv::migration::step
