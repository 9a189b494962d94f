#include "migration/step/Migrate_AddWhatsappText.h"

namespace qv::migration::step {

namespace {

// The searchable text of a row's content: its message, then each note's message, on lines of their
// own. Every text a search matches in the content is part of it, so that a word found in the content
// is found in the text. A content that is no JSON has none.
QString text(const QString& content)
{
    return QStringLiteral(
        "CASE WHEN json_valid(%1) THEN coalesce(json_extract(%1, '$.msg'), '') || char(10) || "
        "coalesce((SELECT group_concat(json_extract(n.value, '$.message'), char(10)) FROM json_each(%1, "
        "'$.notes') AS n WHERE json_valid(n.value)), '') END")
        .arg(content);
}

} // namespace

MigrationStepResult Migrate_AddWhatsappText::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("whatsapp")))
        return StepFailure;
    const QStringList statements = {
        QStringLiteral(
            "CREATE TABLE whatsapp_text ( name TEXT NOT NULL PRIMARY KEY, text TEXT ) WITHOUT ROWID;"),
        QStringLiteral("CREATE TRIGGER whatsapp_text_insert AFTER INSERT ON whatsapp BEGIN INSERT OR REPLACE "
                       "INTO whatsapp_text (name, text) VALUES (NEW.name, %1); END;")
            .arg(text(QStringLiteral("NEW.content"))),
        QStringLiteral(
            "CREATE TRIGGER whatsapp_text_update AFTER UPDATE OF name, content ON whatsapp BEGIN "
            "DELETE FROM whatsapp_text WHERE name = OLD.name; INSERT OR REPLACE INTO whatsapp_text "
            "(name, text) VALUES (NEW.name, %1); END;")
            .arg(text(QStringLiteral("NEW.content"))),
        QStringLiteral("CREATE TRIGGER whatsapp_text_delete AFTER DELETE ON whatsapp BEGIN DELETE FROM "
                       "whatsapp_text WHERE name = OLD.name; END;"),
        QStringLiteral("INSERT OR REPLACE INTO whatsapp_text (name, text) SELECT name, %1 FROM whatsapp;")
            .arg(text(QStringLiteral("content"))),
    };
    for (const QString& statement : statements) {
        if (!execQuery(context.db, statement))
            return StepFailure;
    }
    return StepSuccess;
}

} // namespace qv::migration::step
