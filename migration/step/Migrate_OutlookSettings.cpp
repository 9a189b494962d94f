#include "migration/step/Migrate_OutlookSettings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv::migration::step {

MigrationStepResult Migrate_OutlookSettings::migrate(MigrationContext& context)
{
    const QStringList folderIds = getValueAsStringList(context, QStringLiteral("outlook~folderids"));
    if (folderIds.isEmpty())
        return StepNothingToDo;

    QJsonArray folders;
    for (int i = 0; i < folderIds.size(); ++i) {
        QJsonObject folder;
        folder.insert(QStringLiteral("displayName"), QStringLiteral("Migrated Outlook Folder %1").arg(i + 1));
        folder.insert(QStringLiteral("entryId"), folderIds.at(i));
        folder.insert(QStringLiteral("storeId"), QString());
        folders.append(folder);
    }
    const QByteArray bytes = QJsonDocument(folders).toJson(QJsonDocument::Indented);
    return setValueFromQByteArray(context, QStringLiteral("outlook~folders"), bytes) ? StepSuccess
                                                                                     : StepFailure;
}

QStringList Migrate_OutlookSettings::getValueAsStringList(MigrationContext& context, const QString& key)
{
    QSqlQuery query(context.db);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!execQuery(query) || !query.next())
        return {};

    const QJsonDocument document
        = QJsonDocument::fromJson(query.value(QStringLiteral("value")).toByteArray());
    QStringList strings;
    if (!document.isArray())
        return strings;
    const QJsonArray array = document.array();
    for (const QJsonValue& value : array) {
        if (value.isString())
            strings.append(value.toString());
    }
    return strings;
}

bool Migrate_OutlookSettings::setValueFromQByteArray(
    MigrationContext& context, const QString& key, const QByteArray& bytes)
{
    QSqlQuery query(context.db);
    query.prepare(
        QStringLiteral("INSERT INTO settings (key, value, updated) values(:key, :value, :updated);"));
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":value"), bytes);
    query.bindValue(QStringLiteral(":updated"), QDateTime::currentSecsSinceEpoch());
    return execQuery(query);
}

} // namespace qv::migration::step
