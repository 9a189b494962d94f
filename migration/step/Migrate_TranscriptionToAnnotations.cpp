#include "migration/step/Migrate_TranscriptionToAnnotations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSqlError>

namespace qv::migration::step {

namespace {

struct TranscribedEntry
{
    QString name;
    qint64 time = 0;
    qint64 timeNanos = 0;
    QString record;
    int transcriptionResult = 0;
    QString transcription;
};

} // namespace

MigrationStepResult Migrate_TranscriptionToAnnotations::migrate(MigrationContext& context)
{
    if (!tableExists(context.db, QLatin1String("journal")))
        return StepFailure;
    if (!columnExists(context.db, QStringLiteral("journal"), QStringLiteral("transcriptionResult"))
        && !columnExists(context.db, QStringLiteral("journal"), QStringLiteral("transcription")))
        return StepSuccess;

    QSqlQuery select(context.db);
    select.prepare(QStringLiteral("SELECT name, time, timeNanos, record, transcriptionResult, transcription "
                                  "FROM journal WHERE transcription IS NOT NULL"));
    if (!execQuery(select))
        return StepFailure;
    QList<TranscribedEntry> entries;
    while (select.next()) {
        entries.append(
            { select.value(0).toString(), select.value(1).toLongLong(), select.value(2).toLongLong(),
                select.value(3).toString(), select.value(4).toInt(), select.value(5).toString() });
    }
    select.finish();

    QSqlQuery update(context.db);
    update.prepare(QStringLiteral("UPDATE journal SET annotations = :ANNOTATIONS WHERE name = :NAME"));
    for (const TranscribedEntry& entry : std::as_const(entries)) {
        if (entry.transcriptionResult == 0 && entry.transcription.isEmpty())
            continue;

        QSqlQuery current(context.db);
        current.prepare(QStringLiteral("SELECT annotations FROM journal WHERE name = :NAME"));
        current.bindValue(QStringLiteral(":NAME"), entry.name);
        if (!execQuery(current) || !current.next())
            continue;
        const QString annotationsText = current.value(0).toString();

        QJsonObject record;
        record.insert(QStringLiteral("record"), entry.record);
        record.insert(QStringLiteral("transcriptionResult"), entry.transcriptionResult);
        record.insert(QStringLiteral("transcription"), entry.transcription);
        record.insert(QStringLiteral("segmentIndex"), 0);
        record.insert(QStringLiteral("timeStamp"), entry.time * 1000 + entry.timeNanos / 1000000);
        record.insert(QStringLiteral("type"), 1);

        // Annotations that are no JSON object are replaced by a new object.
        QJsonObject annotations;
        if (!annotationsText.isEmpty())
            annotations = QJsonDocument::fromJson(annotationsText.toUtf8()).object();
        annotations.insert(QStringLiteral("transcriptionRecords"), QJsonArray { record });

        update.bindValue(QStringLiteral(":ANNOTATIONS"),
            QString::fromUtf8(QJsonDocument(annotations).toJson(QJsonDocument::Indented)));
        update.bindValue(QStringLiteral(":NAME"), entry.name);
        if (!execQuery(update)) {
            qDebug() << "Writing old voicemail transcriptions into annotations column failed:"
                     << update.lastError().text();
            return StepFailure;
        }
    }

    if (!execQuery(context.db, QStringLiteral("ALTER TABLE journal DROP COLUMN transcriptionResult")))
        qDebug() << "Warning: Could not drop transcriptionResult column";
    if (!execQuery(context.db, QStringLiteral("ALTER TABLE journal DROP COLUMN transcription")))
        qDebug() << "Warning: Could not drop transcription column";
    return StepSuccess;
}

} // namespace qv::migration::step
