#include "service/store/JournalStore.h"

#include "data/account/Account.h"
#include "data/journal/JournalJson.h"
#include "data/label/LabelListModel.h"
#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreTransaction.h"
#include "service/store/StoredNumberSearch.h"
#include "service/store/registry/Registry.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlRecord>

namespace service::store {

Q_LOGGING_CATEGORY(lcJournalStore, "JournalStore")

namespace {

const QString kRowList = QStringLiteral(
    "SELECT 0 as type, j.name, NULL as wamid, NULL as content, j.source, j.target, j.time, j.timeNanos, "
    "j.inbound, "
    "j.duration, j.connected, j.displayName, j.number, j.prefix, j.result, j.resultDetails, j.via, "
    "j.viaDetails, "
    "j.cce, j.recordId, j.voicemailId, j.record, j.labels, j.handled, j.annotatable, j.transcriptionMode, "
    "j.annotations, json_extract(annotations, '$.last_symbol') as last_symbol, td.display_name as "
    "targetDisplayName, "
    "tn.display_name as teamName FROM journal as j");

const QString kWhatsappRowList = QStringLiteral(
    "SELECT 1 as type, name, wamid, content, source, target, time, timeNanos, CASE WHEN w2.source LIKE "
    "'%whatsapp' "
    "THEN 1 ELSE 0 END AS inbound, NULL AS duration, NULL AS connected, (SELECT displayName FROM whatsapp AS "
    "w1 "
    "WHERE w1.number = w2.number AND displayName IS NOT NULL ORDER BY time DESC, timenanos DESC LIMIT 1) AS "
    "displayName, number, NULL AS prefix, NULL AS result, NULL AS resultDetails, NULL AS via, NULL AS "
    "viaDetails, "
    "NULL AS cce, NULL AS recordId, NULL AS voicemailId, NULL AS record, NULL AS labels, handled, 1 AS "
    "annotatable, "
    "NULL AS transcriptionMode, NULL AS annotations, NULL as last_symbol, NULL as targetDisplayName, NULL as "
    "teamName FROM whatsapp AS w2");

const QString kAgentJoin = QStringLiteral("LEFT JOIN roster as td on td.name = 'users/' || substr(j.target, "
                                          "(select instr(j.target, 'user-') position), "
                                          "(length(j.target))) ");

// The team an entry belongs to: a queue's agents, voicemail box or fax device, or the queue itself. The
// user's own voicemail box belongs to no team.
const QString kTeamJoin = QStringLiteral(
    "LEFT JOIN roster as tn on tn.name = substr(j.target, 0, (select instr(j.target, '/agents') position)) "
    "OR "
    "(tn.name = substr(j.target, 0, (select instr(j.target, '/voicemails/') position)) AND j.target LIKE "
    "'queues%') OR (tn.name = "
    "substr(j.target, 0, (select instr(j.target, '/faxdevices/') position)) AND j.target LIKE 'queues%') OR "
    "tn.name = j.target AND j.target LIKE 'queues%' ");

const QString kShortTeamJoin = QStringLiteral("LEFT JOIN roster as tn on tn.name = substr(j.target, 0, "
                                              "(select instr(j.target, '/agents') position)) OR "
                                              "tn.name = j.target AND j.target LIKE 'queues%' ");

const QString kLookupColumns = QStringLiteral(
    "SELECT j.name, j.source, j.target, j.time, j.timeNanos, j.inbound, j.duration, j.connected, "
    "j.displayName, "
    "j.number, j.prefix, j.result, j.resultDetails, j.via, j.viaDetails, j.cce, j.recordId, j.voicemailId, "
    "j.record, j.labels, j.handled, j.annotatable, j.transcriptionMode, j.annotations, "
    "json_extract(j.annotations, '$.last_symbol') as last_symbol, tn.display_name as teamName FROM journal "
    "as j ");

const QRegularExpression& numberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9+-\\/\\(\\)#\\s]*$"));
    return pattern;
}

QString like(const QString& token)
{
    return QStringLiteral("%%1%").arg(token);
}

// The terms "<pattern with %1 and %2>" for every token, joined with "AND ", the last with " ".
QString terms(const QString& pattern, int count)
{
    QString result;
    for (int i = 0; i < count; ++i)
        result += pattern.arg(i).arg(i + 1 < count ? QStringLiteral("AND ") : QStringLiteral(" "));
    return result;
}

QJsonObject parseObject(const QString& text, bool* isObject)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    *isObject = document.isObject();
    return document.object();
}

void bindAll(QSqlQuery& query, const JournalStore::Conditions& conditions)
{
    for (const auto& [placeholder, value] : conditions.values)
        query.bindValue(placeholder, value);
}

// The rows of a team and below it: source or target equal to the team or starting with "<team>/".
QString teamCondition(const QString& placeholder)
{
    return QStringLiteral("(source = %1 OR target = %1 OR substr(source, 1, length(%1) + 1) = %1 || '/' OR "
                          "substr(target, 1, length(%1) + 1) = %1 || '/')")
        .arg(placeholder);
}

} // namespace

JournalStore::JournalStore() = default;

JournalStore::~JournalStore() = default;

void JournalStore::configure()
{
    QCommandLineParser* parser = SettingsStore::cmdLineParser();
    if (parser)
        parser->addOption(QCommandLineOption(QStringLiteral("limitJournalDays"),
            QStringLiteral(
                "Limit the amount of locally synchronized journal entries to the specified number of "
                "days. Via Environment: Set QV_LIMIT_JOURNAL_DAYS to the desired value."),
            QStringLiteral("limitJournalDays"), QString()));
}

void JournalStore::init()
{
    AbstractStore::init();
    Registry* registry = getRegistry();
    if (registry && registry->has<SettingsStore>()) {
        m_settings = registry->get<SettingsStore>();
        bool ok = false;
        const int days = m_settings
                             ->getValue(QStringLiteral("limitJournalDays"), QString(),
                                 QStringLiteral("LIMIT_JOURNAL_DAYS"), QVariant())
                             .toInt(&ok);
        m_limitDays = ok && days > 0 ? days : 0;
    }
    if (m_limitDays > 0)
        qCDebug(lcJournalStore) << "Journal sync limited to" << m_limitDays << "days";
    whenStoreReady([this] { createIndexes(); });
}

void JournalStore::createIndexes()
{
    for (const char* statement : {
             "CREATE INDEX IF NOT EXISTS Idx_journal_time ON journal ( time DESC, timeNanos DESC );",
             "CREATE INDEX IF NOT EXISTS Idx_journal_record ON journal ( record );",
             "CREATE INDEX IF NOT EXISTS Idx_journal_number ON journal ( number );",
             "CREATE INDEX IF NOT EXISTS Idx_journal_unread ON journal ( annotatable, handled );",
             "CREATE INDEX IF NOT EXISTS Idx_roster_name ON roster ( name );",
         }) {
        QSqlQuery query = prepareQuery(QLatin1String(statement));
        execQuery(query);
    }
}

qint64 JournalStore::cutOff() const
{
    const qint64 limit = QDateTime::currentDateTime().addDays(-m_limitDays).toSecsSinceEpoch();
    qCDebug(lcJournalStore) << limit;
    return limit;
}

// ---- Writes

bool JournalStore::writeJournalEntry(const JournalEntryPtr& entry)
{
    if (!entry || entry->name().isEmpty())
        return false;
    if (m_limitDays > 0 && entry->timestamp() < cutOff()) {
        qCDebug(lcJournalStore) << "limit is set, ignoring older entry" << entry->name() << entry->time();
        return true;
    }
    return withTransaction([&] {
        QSqlQuery query = prepareQuery(QStringLiteral(
            "INSERT OR IGNORE INTO journal(name, source, target, time, timeNanos, inbound, duration, "
            "connected, "
            "displayName, number, prefix, result, resultDetails, via, viaDetails, cce, recordId, "
            "voicemailId, record, "
            "labels, handled, annotatable, transcriptionMode)\nVALUES (:name, :source, :target, :time, "
            ":timeNanos, "
            ":inbound, :duration, :connected, :displayName, :number, :prefix, :result, :resultDetails, :via, "
            ":viaDetails, :cce, :recordId, :voicemailId, :record, :labels, :handled, :annotatable, "
            ":transcriptionMode);"));
        query.bindValue(QStringLiteral(":name"), entry->name());
        query.bindValue(QStringLiteral(":source"), entry->source());
        query.bindValue(QStringLiteral(":target"), entry->target());
        query.bindValue(QStringLiteral(":time"), entry->timestamp());
        query.bindValue(QStringLiteral(":timeNanos"), entry->timeNanos());
        query.bindValue(QStringLiteral(":inbound"), entry->inbound());
        query.bindValue(QStringLiteral(":duration"), entry->duration());
        query.bindValue(QStringLiteral(":connected"), entry->connected());
        query.bindValue(QStringLiteral(":displayName"), entry->displayName());
        query.bindValue(QStringLiteral(":number"), entry->number());
        query.bindValue(QStringLiteral(":prefix"), entry->prefix());
        query.bindValue(QStringLiteral(":result"), entry->result());
        query.bindValue(QStringLiteral(":resultDetails"), entry->resultDetails());
        query.bindValue(QStringLiteral(":via"), entry->via());
        query.bindValue(QStringLiteral(":viaDetails"), entry->getViaDetails());
        query.bindValue(QStringLiteral(":cce"), entry->callCompletedElsewhere());
        query.bindValue(QStringLiteral(":recordId"), entry->recordId());
        query.bindValue(QStringLiteral(":voicemailId"), entry->voicemailId());
        query.bindValue(QStringLiteral(":record"), entry->record());
        QJsonObject labels;
        if (entry->hasLabels())
            labels = data::JournalJson::labelsObject(entry->labelList()->labels());
        query.bindValue(QStringLiteral(":labels"),
            labels.isEmpty() ? QByteArray("{}") : data::JournalJson::toText(labels));
        query.bindValue(QStringLiteral(":handled"), entry->handled());
        query.bindValue(QStringLiteral(":annotatable"), entry->annotatable());
        query.bindValue(QStringLiteral(":transcriptionMode"), int(entry->transcriptionMode()));
        if (!execQuery(query)) {
            qCCritical(lcJournalStore) << "writeJournalEntry failed" << entry->name();
            return false;
        }
        return true;
    });
}

bool JournalStore::writeJournalEntries(const QList<JournalEntryPtr>& entries)
{
    if (entries.isEmpty())
        return true;
    return withTransaction([&] {
        bool ok = true;
        for (const JournalEntryPtr& entry : entries) {
            if (!entry || entry->name().isEmpty())
                continue; // not an entry: skipped, the batch goes on
            ok = writeJournalEntry(entry) && ok;
        }
        return ok;
    });
}

bool JournalStore::updateHandledByRecord(const QString& record, int handled)
{
    if (record.isEmpty())
        return false;
    return withTransaction([&] {
        QSqlQuery query = prepareQuery(
            QStringLiteral("UPDATE journal SET handled=:handled where record=:record AND annotatable = 1;"));
        query.bindValue(QStringLiteral(":handled"), handled);
        query.bindValue(QStringLiteral(":record"), record);
        if (!execQuery(query)) {
            qCCritical(lcJournalStore) << "updateHandledByRecord failed";
            return false;
        }
        return true;
    });
}

bool JournalStore::updateHandledByEventId(const QString& name, int handled)
{
    return withTransaction([&] {
        QSqlQuery query
            = prepareQuery(QStringLiteral("UPDATE journal SET handled=:handled where name=:name;"));
        query.bindValue(QStringLiteral(":handled"), handled);
        query.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(query)) {
            qCCritical(lcJournalStore) << "updateHandledByEventId failed";
            return false;
        }
        return true;
    });
}

bool JournalStore::purgeMessages(quint64 lastDeletedId)
{
    return withTransaction([&] {
        QSqlQuery query = prepareQuery(QStringLiteral(
            "DELETE FROM journal WHERE CAST(REPLACE(name, 'events/event-', '') AS INT) <= :last_deleted_id"));
        query.bindValue(
            QStringLiteral(":last_deleted_id"), QVariant::fromValue<qint64>(qint64(lastDeletedId)));
        if (!execQuery(query)) {
            qCCritical(lcJournalStore) << "purgeMessages failed";
            return false;
        }
        return true;
    });
}

void JournalStore::purgeOlderThanLimit()
{
    if (m_limitDays <= 0)
        return;
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT name FROM journal WHERE time < :limit ORDER BY time DESC, timeNanos DESC LIMIT 1;"));
    query.bindValue(QStringLiteral(":limit"), cutOff());
    if (!execQuery(query)) {
        qCWarning(lcJournalStore) << "Failed to fetch journal entry timestamps to purge";
        return;
    }
    if (!query.next())
        return;
    const QString name = query.value(0).toString();
    bool ok = false;
    const quint64 number = data::NameUtils::idFromName(name).toULongLong(&ok);
    if (!ok) {
        qCWarning(lcJournalStore) << "Failed to extract event id from" << name
                                  << ", will not purge journal entries";
        return;
    }
    if (number != 0) {
        qCDebug(lcJournalStore) << "Purge journal entries older than" << m_limitDays;
        purgeMessages(number);
    }
}

// ---- Notes, annotations and labels

bool JournalStore::appendNotes(
    const QString& name, const QList<data::JournalAnnotationPtr>& notes, bool systemAnnotations)
{
    if (notes.isEmpty())
        return true;
    QSqlQuery select = prepareQuery(QStringLiteral("SELECT annotations FROM journal WHERE name=:name;"));
    select.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(select)) {
        qCDebug(lcJournalStore) << "Failed to get annotations from journal:" << name;
        return false;
    }
    if (!select.next())
        return true; // no such entry: nothing to attach to
    const QString stored = select.value(0).toString();
    return withTransaction([&] {
        bool isObject = false;
        QJsonObject root = parseObject(stored, &isObject);
        if (!stored.isEmpty() && !isObject) {
            qCCritical(lcJournalStore) << "updateAnnotationByEventId failed";
            return false;
        }
        const QString member = systemAnnotations ? QStringLiteral("annotations") : QStringLiteral("notes");
        QJsonArray items = root.value(member).toArray();
        for (const data::JournalAnnotationPtr& note : notes) {
            if (note)
                items.append(data::JournalJson::noteObject(*note));
        }
        root.insert(member, items);
        if (notes.last() && notes.last()->symbol() != data::JournalAnnotation::None)
            root.insert(QStringLiteral("last_symbol"), int(notes.last()->symbol()));
        QSqlQuery update
            = prepareQuery(QStringLiteral("UPDATE journal SET annotations=:annotations WHERE name=:name;"));
        update.bindValue(QStringLiteral(":annotations"), data::JournalJson::toText(root));
        update.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(update)) {
            qCCritical(lcJournalStore) << "updateAnnotationByEventId failed";
            return false;
        }
        return true;
    });
}

bool JournalStore::updateAnnotationsByRecord(
    const QString& record, const QList<data::JournalAnnotationPtr>& annotations)
{
    if (annotations.isEmpty())
        return true;
    QSqlQuery select = prepareQuery(
        QStringLiteral("SELECT name, annotations FROM journal WHERE record=:record AND annotatable = 1;"));
    select.bindValue(QStringLiteral(":record"), record);
    if (!execQuery(select)) {
        qCDebug(lcJournalStore) << "Failed to get annotations from journal:" << record;
        return false;
    }
    QList<QPair<QString, QString>> rows;
    while (select.next())
        rows.append({ select.value(0).toString(), select.value(1).toString() });
    return withTransaction([&] {
        for (const auto& [name, stored] : rows) {
            bool isObject = false;
            QJsonObject root = parseObject(stored, &isObject);
            if (!stored.isEmpty() && !isObject) {
                qCCritical(lcJournalStore) << "updateAnnotationsByRecord failed";
                return false;
            }
            QJsonArray items = root.value(QStringLiteral("annotations")).toArray();
            for (const data::JournalAnnotationPtr& annotation : annotations) {
                if (annotation)
                    items.append(data::JournalJson::noteObject(*annotation));
            }
            root.insert(QStringLiteral("annotations"), items);
            QSqlQuery update = prepareQuery(QStringLiteral(
                "UPDATE journal SET annotations=:annotations WHERE name=:name AND annotatable = 1;"));
            update.bindValue(QStringLiteral(":annotations"), data::JournalJson::toText(root));
            update.bindValue(QStringLiteral(":name"), name);
            if (!execQuery(update)) {
                qCCritical(lcJournalStore) << "updateAnnotationsByRecord failed";
                return false;
            }
        }
        return true;
    });
}

bool JournalStore::updateNoteText(const QString& eventId, const QString& text, int symbol)
{
    if (eventId.isEmpty() || text.isEmpty()) {
        qCWarning(lcJournalStore) << "Cannot update temporary note: eventId or text is empty";
        return false;
    }
    QSqlQuery select = prepareQuery(QStringLiteral(
        "SELECT name, annotations FROM journal WHERE name = (SELECT DISTINCT j.name FROM journal as j, "
        "json_each(j.annotations -> '$.notes') as notes WHERE json_extract(notes.value, '$.eventId') = "
        ":eventId "
        "LIMIT 1);"));
    select.bindValue(QStringLiteral(":eventId"), eventId);
    if (!execQuery(select) || !select.next()) {
        qCWarning(lcJournalStore) << "Failed to find journal entry for annotation:" << eventId;
        return false;
    }
    const QString name = select.value(0).toString();
    const QString stored = select.value(1).toString();
    return withTransaction([&] {
        bool isObject = false;
        QJsonObject root = parseObject(stored, &isObject);
        if (!isObject) {
            qCWarning(lcJournalStore) << "Invalid annotations JSON format";
            return false;
        }
        QJsonArray notes = root.value(QStringLiteral("notes")).toArray();
        qsizetype found = -1;
        for (qsizetype i = 0; i < notes.size() && found < 0; ++i) {
            if (notes.at(i).toObject().value(QStringLiteral("eventId")).toString() == eventId)
                found = i;
        }
        if (found < 0) {
            qCWarning(lcJournalStore) << "Note with eventId" << eventId << "not found in annotations";
            return false;
        }
        QJsonObject note = notes.at(found).toObject();
        note.insert(QStringLiteral("message"), text);
        note.insert(QStringLiteral("symbol"), symbol);
        note.insert(QStringLiteral("timestamp"), QDateTime::currentMSecsSinceEpoch());
        notes.replace(found, note);
        root.insert(QStringLiteral("last_symbol"), symbol);
        root.insert(QStringLiteral("notes"), notes);
        QSqlQuery update
            = prepareQuery(QStringLiteral("UPDATE journal SET annotations=:annotations WHERE name=:name;"));
        update.bindValue(QStringLiteral(":annotations"), data::JournalJson::toText(root));
        update.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(update)) {
            qCCritical(lcJournalStore) << "Failed to update annotation text in DB";
            return false;
        }
        qCDebug(lcJournalStore) << "Annotation text successfully updated in DB";
        return true;
    });
}

bool JournalStore::updateTranscriptionByRecord(const QString& record, const QString& author,
    const QString& transcription, int result, qint64 segmentIndex, qint64 timeStamp, int type)
{
    if (record.isEmpty())
        return false;
    QSqlQuery select = prepareQuery(QStringLiteral("SELECT annotations FROM journal WHERE record = :record"));
    select.bindValue(QStringLiteral(":record"), record);
    if (!execQuery(select) || !select.next()) {
        qCDebug(lcJournalStore) << "Failed to fetch existing annotations for record:" << record;
        return false;
    }
    const QString stored = select.value(0).toString();
    const bool ok = withTransaction([&] {
        const QJsonObject segment { { QStringLiteral("author"), author },
            { QStringLiteral("record"), record }, { QStringLiteral("transcription"), transcription },
            { QStringLiteral("transcriptionResult"), result },
            { QStringLiteral("segmentIndex"), segmentIndex }, { QStringLiteral("timeStamp"), timeStamp },
            { QStringLiteral("type"), type } };
        bool isObject = false;
        QJsonObject root = parseObject(stored, &isObject);
        QJsonArray segments = root.value(QStringLiteral("transcriptionRecords")).toArray();
        qsizetype at = -1;
        for (qsizetype i = 0; i < segments.size() && at < 0; ++i) {
            const QJsonObject other = segments.at(i).toObject();
            if (other.value(QStringLiteral("record")).toString() == record
                && qint64(other.value(QStringLiteral("segmentIndex")).toDouble()) == segmentIndex) {
                segments.replace(i, segment);
                at = i;
            }
        }
        if (at < 0) {
            qsizetype before = segments.size();
            for (qsizetype i = 0; i < segments.size(); ++i) {
                if (qint64(segments.at(i).toObject().value(QStringLiteral("segmentIndex")).toDouble())
                    > segmentIndex) {
                    before = i;
                    break;
                }
            }
            segments.insert(before, segment);
        }
        root.insert(QStringLiteral("transcriptionRecords"), segments);
        QSqlQuery update = prepareQuery(
            QStringLiteral("UPDATE journal SET annotations = :annotations WHERE record = :record"));
        update.bindValue(QStringLiteral(":annotations"), QString::fromUtf8(data::JournalJson::toText(root)));
        update.bindValue(QStringLiteral(":record"), record);
        if (!execQuery(update)) {
            qCCritical(lcJournalStore) << "updateTranscriptionByRecord failed" << record;
            return false;
        }
        return true;
    });
    if (ok) {
        if (const JournalEntryPtr entry = findJournalEntryByRecord(record))
            Q_EMIT journalEntryWritten(entry);
    }
    return ok;
}

// Labels are changed in the document by key, so that any character of a display name stays data.
bool JournalStore::updateLabelsByEventId(const QString& key, const QList<data::LabelPtr>& labels)
{
    if (labels.isEmpty())
        return true;
    const QJsonObject added = data::JournalJson::labelsObject(labels);
    return rewriteLabels(key, "updateLabelsByEventId", [&added](QJsonObject& root, bool) {
        for (auto it = added.begin(); it != added.end(); ++it)
            root.insert(it.key(), it.value());
        return true;
    });
}

bool JournalStore::removeLabelsByEventId(const QString& key, const QStringList& displayNames)
{
    if (key.isEmpty() || displayNames.isEmpty())
        return true;
    return rewriteLabels(key, "removeLabelsByEventId", [&displayNames](QJsonObject& root, bool isObject) {
        if (!isObject)
            return false;
        for (const QString& displayName : displayNames)
            root.remove(displayName);
        return true;
    });
}

// Reads the labels of the rows with the event name (or, for "pcrs/" keys, the record), lets the
// change edit each document (false leaves the row alone) and writes them back in one transaction.
bool JournalStore::rewriteLabels(
    const QString& key, const char* caller, const std::function<bool(QJsonObject&, bool)>& change)
{
    const QString column
        = key.startsWith(QLatin1String("pcrs/")) ? QStringLiteral("record") : QStringLiteral("name");
    QSqlQuery select
        = prepareQuery(QStringLiteral("SELECT name, labels FROM journal WHERE %1 = :key").arg(column));
    select.bindValue(QStringLiteral(":key"), key);
    if (!execQuery(select)) {
        qCCritical(lcJournalStore) << caller << "failed to read the labels of" << key;
        return false;
    }
    QList<QPair<QString, QString>> rows;
    while (select.next())
        rows.append({ select.value(0).toString(), select.value(1).toString() });
    return withTransaction([&] {
        for (const auto& [name, stored] : rows) {
            bool isObject = false;
            QJsonObject root = parseObject(stored, &isObject);
            if (!change(root, isObject))
                continue;
            QSqlQuery update
                = prepareQuery(QStringLiteral("UPDATE journal SET labels = :labels WHERE name = :name"));
            update.bindValue(QStringLiteral(":labels"), data::JournalJson::toText(root));
            update.bindValue(QStringLiteral(":name"), name);
            if (!execQuery(update)) {
                qCCritical(lcJournalStore) << caller << "failed";
                return false;
            }
        }
        return true;
    });
}

// ---- Lookups

JournalStore::JournalEntryPtr JournalStore::findOne(
    const QString& sql, const QString& placeholder, const QVariant& value)
{
    if (!db().isOpen())
        return {};
    QSqlQuery query = prepareQuery(sql);
    query.bindValue(placeholder, value);
    if (!execQuery(query) || !query.next())
        return {};
    return data::JournalEntry::fromRecord(query.record(), account());
}

JournalStore::JournalEntryPtr JournalStore::findJournalEntryByEventId(const QString& name)
{
    return findOne(kLookupColumns + kShortTeamJoin + QStringLiteral("WHERE j.name = :eventId"),
        QStringLiteral(":eventId"), name);
}

JournalStore::JournalEntryPtr JournalStore::findJournalEntryByRecord(const QString& record)
{
    return findOne(kLookupColumns + kShortTeamJoin + QStringLiteral("WHERE j.record = :record"),
        QStringLiteral(":record"), record);
}

JournalStore::JournalEntryPtr JournalStore::findJournalEntryByChainId(const QString& chainId)
{
    if (chainId.isEmpty() || !db().isOpen())
        return {};
    // Records of the chain start with "pcrs/<chain>/"; a longer chain id may share that start, so the
    // chain of each candidate is compared whole.
    QSqlQuery query = prepareQuery(kLookupColumns + kTeamJoin
        + QStringLiteral(
            "WHERE substr(j.record, 1, length(:prefix)) = :prefix ORDER BY j.time, j.timeNanos"));
    query.bindValue(QStringLiteral(":prefix"), QStringLiteral("pcrs/%1/").arg(chainId));
    if (!execQuery(query))
        return {};
    while (query.next()) {
        if (data::NameUtils::recordToChainId(query.value(QStringLiteral("record")).toString()) == chainId)
            return data::JournalEntry::fromRecord(query.record(), account());
    }
    return {};
}

JournalStore::JournalEntryPtr JournalStore::findJournalEntryByName(const QString& name)
{
    return findOne(QStringLiteral("SELECT *, json_extract(j.annotations, '$.last_symbol') as last_symbol, "
                                  "tn.display_name as teamName FROM journal as j ")
            + kTeamJoin + QStringLiteral("WHERE j.name = :name"),
        QStringLiteral(":name"), name);
}

JournalStore::JournalEntryPtr JournalStore::findWhatsappJournalEntryByName(const QString& name)
{
    return findOne(kWhatsappRowList + QStringLiteral(" WHERE name = :name"), QStringLiteral(":name"), name);
}

QSqlQuery JournalStore::selectLast3Query(const QString& number)
{
    if (!db().isOpen())
        return emptyQuery();
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT * FROM journal WHERE number = (:number) ORDER BY time DESC, timeNanos DESC LIMIT 3;"));
    query.bindValue(QStringLiteral(":number"), number);
    if (!execQuery(query))
        return emptyQuery();
    return query;
}

QString JournalStore::lastOutgoingNumber()
{
    if (!db().isOpen())
        return {};
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT number FROM journal WHERE inbound = 0 AND via != 4 "
                                                  "ORDER by time DESC, timeNanos DESC LIMIT 1;"));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcJournalStore) << "Load last outgoing number failed";
        return {};
    }
    return query.value(0).toString();
}

QString JournalStore::lastRecord()
{
    if (!db().isOpen())
        return {};
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT record as r, time, timeNanos FROM journal UNION "
                                                  "SELECT name as r, time, timeNanos from whatsapp "
                                                  "ORDER by time DESC, timeNanos DESC LIMIT 1;"));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcJournalStore) << "Load last record failed";
        return {};
    }
    return query.value(0).toString();
}

// ---- Lists, search and counters

QStringList JournalStore::searchTokens(const QString& text)
{
    QString copy = text;
    for (const QChar separator : QStringLiteral(".,&+-/\\#:;()"))
        copy.replace(separator, QLatin1Char(' '));
    return copy.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

JournalStore::Conditions JournalStore::getFilterConditions(
    const AbstractFilterOptions& options, bool skipExcludedTeams, const QString& prefix) const
{
    static const QHash<QString, QString> quickFilters {
        { QStringLiteral("type:unread"), QStringLiteral("AND handled <= 0 AND annotatable = 1") },
        { QStringLiteral("type:note"), QStringLiteral("AND last_symbol = 1") },
        { QStringLiteral("type:exclamation"), QStringLiteral("AND last_symbol = 2") },
        { QStringLiteral("type:clock"), QStringLiteral("AND last_symbol = 3") },
        { QStringLiteral("type:question"), QStringLiteral("AND last_symbol = 4") },
        { QStringLiteral("type:check"), QStringLiteral("AND last_symbol = 5") },
        { QStringLiteral("type:whatsapp"), QStringLiteral("AND wamid IS NOT NULL") },
        // The voicemail list of the history views.
        { QStringLiteral("type:voicemail"), QStringLiteral("AND ifnull(voicemailId, '') != ''") },
    };
    Conditions result;
    if (quickFilters.contains(m_predicate)) {
        result.sql = quickFilters.value(m_predicate);
        return result;
    }
    if (options.showAll)
        return result;
    QStringList parts;
    if (!options.showIncoming)
        parts << QStringLiteral("AND inbound != 1 ");
    if (!options.showOutgoing)
        parts << QStringLiteral("AND inbound != 0 ");
    if (!options.showMissed)
        parts << QStringLiteral("AND (result != 2 OR wamid IS NOT NULL) ");
    if (!options.showAccepted)
        parts << QStringLiteral("AND (result != 1 OR wamid IS NOT NULL) ");
    if (options.showInternal && !options.showExternal)
        parts << QStringLiteral(
            "AND ((target NOT LIKE 'trunks/%' AND source NOT LIKE 'trunks/%') OR wamid IS NOT NULL) ");
    if (!options.showInternal && options.showExternal)
        parts << QStringLiteral(
            "AND (target LIKE 'trunks/%' OR source LIKE 'trunks/%' OR wamid IS NOT NULL) ");
    if (!options.showCompletedElsewhere && !options.showVoicemails)
        parts << QStringLiteral("AND cce = 0 ");
    if (!options.showVoicemails)
        parts << QStringLiteral("AND resultDetails != 1 ");
    else if (!options.showCompletedElsewhere)
        parts << QStringLiteral("AND (resultDetails == 1 OR (cce == 0 AND resultDetails != 1)) ");
    if (!options.showTransfered)
        parts << QStringLiteral("AND result != 3 ");
    if (!options.showFaxes)
        parts << QStringLiteral("AND via != 4 ");
    if (!options.showSystemCalls)
        parts << QStringLiteral("AND source != 'extensions/unknown' ");
    if (!options.showWhatsAppMessages)
        parts << QStringLiteral("AND wamid IS NULL ");
    if (options.teamName.isEmpty() && !skipExcludedTeams && !options.showAllTeamCalls) {
        for (int i = 0; i < options.excludedTeams.size(); ++i) {
            const QString placeholder = QStringLiteral(":%1team%2").arg(prefix).arg(i);
            parts << QStringLiteral("AND NOT %1 ").arg(teamCondition(placeholder));
            result.values.append({ placeholder, options.excludedTeams.at(i) });
        }
    }
    result.sql = parts.join(QLatin1Char(' '));
    return result;
}

QSqlQuery JournalStore::selectQueryWithFilter(const AbstractFilterOptions& options)
{
    if (!db().isOpen())
        return emptyQuery();
    const QStringList tokens = searchTokens(options.filter);
    const int n = int(tokens.size());
    const bool isNumber = numberPattern().match(options.filter).hasMatch();
    const QString joins = kAgentJoin + kTeamJoin;

    QString namePart = QStringLiteral("WHERE 1 ");
    QString numberTail;
    QString labelPart;
    QString notePart;
    QString transcriptionPart;
    if (n > 0) {
        namePart += QStringLiteral("AND (") + terms(QStringLiteral("displayName LIKE :filter%1 %2"), n);
        numberTail = QStringLiteral("OR number IN (SELECT value FROM json_each(:numbers))) UNION ");
        const QString labelRows
            = kRowList + QStringLiteral(", json_each(labels) %1 %2 WHERE ").arg(kAgentJoin, kTeamJoin);
        for (int i = 0; i < n; ++i) {
            labelPart += QStringLiteral(
                "\n%1 (json_each.key LIKE :labelFilter%2 OR json_extract(json_each.value, "
                "'$.val') LIKE :labelFilter%2) AND json_extract(json_each.value, '$.v') = 1 %3\n")
                             .arg(labelRows)
                             .arg(i)
                             .arg(i + 1 < n ? QStringLiteral("UNION ALL ") : QStringLiteral(" "));
        }
        notePart = QStringLiteral("UNION ") + kRowList
            + QStringLiteral(", json_each(annotations -> '$.notes') as notes %1 %2 WHERE ")
                  .arg(kAgentJoin, kTeamJoin)
            + terms(QStringLiteral("json_extract(notes.value, '$.message') LIKE :noteFilter%1 %2"), n);
        transcriptionPart = QStringLiteral("UNION ") + kRowList
            + QStringLiteral(
                ", json_each(annotations -> '$.transcriptionRecords') as transcriptions %1 %2 WHERE ")
                  .arg(kAgentJoin, kTeamJoin)
            + terms(QStringLiteral(
                        "json_extract(transcriptions.value, '$.transcription') LIKE :transFilter%1 %2"),
                n);
    }
    const QString inner = QStringLiteral("SELECT * FROM (SELECT * FROM ( ") + kRowList + QLatin1Char(' ')
        + joins + namePart + QStringLiteral(") ") + numberTail + labelPart + notePart + QLatin1Char(' ')
        + transcriptionPart;
    const Conditions conditions = getFilterConditions(options, false);
    const QString teamTail = options.teamName.isEmpty()
        ? QString()
        : QStringLiteral("AND ") + teamCondition(QStringLiteral(":teamName"));
    const QString statement = inner + QStringLiteral(" ) WHERE 1 ") + conditions.sql + QLatin1Char(' ')
        + teamTail + QStringLiteral(" GROUP BY name ORDER BY time DESC, timeNanos DESC;");

    QSqlQuery query = prepareQuery(statement);
    for (int i = 0; i < n; ++i) {
        const QString pattern = like(tokens.at(i));
        query.bindValue(QStringLiteral(":filter%1").arg(i), pattern);
        query.bindValue(QStringLiteral(":labelFilter%1").arg(i), pattern);
        query.bindValue(QStringLiteral(":noteFilter%1").arg(i), pattern);
        query.bindValue(QStringLiteral(":transFilter%1").arg(i), pattern);
    }
    // A text that is no number matches no number at all. The numbers are kept as the PBX sent
    // them: compared in their canonical forms.
    if (n > 0)
        query.bindValue(QStringLiteral(":numbers"),
            isNumber ? StoredNumberSearch::matchingNumbers(
                *this, StoredNumberSearch::Table::Journal, options.filter)
                     : QStringLiteral("[]"));
    if (!options.teamName.isEmpty())
        query.bindValue(QStringLiteral(":teamName"), options.teamName);
    bindAll(query, conditions);
    if (!execQuery(query))
        return emptyQuery();
    return query;
}

QSqlQuery JournalStore::findJournalEntries(const QString& text, int limit)
{
    const QStringList tokens = searchTokens(text);
    // A text of separators alone has no token: nothing to search for.
    if (tokens.isEmpty() || !db().isOpen())
        return emptyQuery();
    const int n = int(tokens.size());
    const bool isNumber = numberPattern().match(text).hasMatch();
    const QString labelRows
        = kRowList + QStringLiteral(", json_each(labels) %1 %2 WHERE ").arg(kAgentJoin, kTeamJoin);
    QString labelPart;
    for (int i = 0; i < n; ++i) {
        labelPart += QStringLiteral(
            "\n%1 (json_each.key LIKE :labelFilter%2 OR json_extract(json_each.value, "
            "'$.val') LIKE :labelFilter%2) AND json_extract(json_each.value, '$.v') = 1 %3\n")
                         .arg(labelRows)
                         .arg(i)
                         .arg(i + 1 < n ? QStringLiteral("UNION ALL ") : QStringLiteral(" "));
    }
    const QString statement = QStringLiteral("SELECT * FROM (") + kRowList + QLatin1Char(' ') + kAgentJoin
        + kTeamJoin + QStringLiteral("WHERE (") + terms(QStringLiteral("displayName LIKE :filter%1 %2"), n)
        + QStringLiteral(") OR number IN (SELECT value FROM json_each(:numbers)) UNION ") + labelPart
        + QStringLiteral("UNION ") + kRowList
        + QStringLiteral(", json_each(annotations -> '$.notes') as notes %1 %2 WHERE ")
              .arg(kAgentJoin, kTeamJoin)
        + terms(QStringLiteral("json_extract(notes.value, '$.message') LIKE :noteFilter%1 %2"), n)
        + QStringLiteral("UNION ") + kWhatsappRowList + QStringLiteral(" WHERE (")
        + terms(QStringLiteral("displayName LIKE :whatsappFilter%1 %2"), n)
        + QStringLiteral(") OR number IN (SELECT value FROM json_each(:whatsappNumbers)) UNION ")
        + kWhatsappRowList + QStringLiteral(", json_each(content -> '$.notes') as notes WHERE ")
        + terms(QStringLiteral("json_extract(notes.value, '$.message') LIKE :whatsappMessagesFilter%1 %2"), n)
        + QStringLiteral("UNION ") + kWhatsappRowList + QStringLiteral(" WHERE ")
        + terms(QStringLiteral("json_extract(content, '$.msg') LIKE :whatsappNotesFilter%1 %2"), n)
        + QStringLiteral("UNION ") + kRowList
        + QStringLiteral(
            ", json_each(annotations -> '$.transcriptionRecords') as transcriptions %1 %2 WHERE ")
              .arg(kAgentJoin, kTeamJoin)
        + terms(
            QStringLiteral("json_extract(transcriptions.value, '$.transcription') LIKE :transFilter%1 %2"), n)
        + QStringLiteral(") GROUP BY name ORDER BY time DESC, timeNanos DESC LIMIT :limit;");
    QSqlQuery query = prepareQuery(statement);
    for (int i = 0; i < n; ++i) {
        const QString pattern = like(tokens.at(i));
        for (const char* name : { ":filter", ":transFilter", ":labelFilter", ":noteFilter", ":whatsappFilter",
                 ":whatsappMessagesFilter", ":whatsappNotesFilter" })
            query.bindValue(QLatin1String(name) + QString::number(i), pattern);
    }
    // The numbers are kept as the PBX sent them: compared in their canonical forms.
    query.bindValue(QStringLiteral(":numbers"),
        isNumber ? StoredNumberSearch::matchingNumbers(*this, StoredNumberSearch::Table::Journal, text)
                 : QStringLiteral("[]"));
    query.bindValue(QStringLiteral(":whatsappNumbers"),
        isNumber ? StoredNumberSearch::matchingNumbers(*this, StoredNumberSearch::Table::Whatsapp, text)
                 : QStringLiteral("[]"));
    query.bindValue(QStringLiteral(":limit"), limit);
    if (!execQuery(query))
        return emptyQuery();
    return query;
}

QStringList JournalStore::findAllUnhandled(const AbstractFilterOptions& options)
{
    // The list's own statement: its search, team and switches pick the entries, nothing else.
    QSqlQuery query = selectQueryWithFilter(options);
    QStringList names;
    while (query.isActive() && query.next()) {
        if (query.value(QStringLiteral("handled")).toLongLong() <= 0
            && query.value(QStringLiteral("annotatable")).toInt() == 1)
            names << query.value(QStringLiteral("name")).toString();
    }
    return names;
}

int JournalStore::counter(QSqlQuery& query, const QString& warning)
{
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcJournalStore).noquote() << warning;
        return 0;
    }
    return query.value(QStringLiteral("number")).toInt();
}

int JournalStore::unreadJournalEntries(const AbstractFilterOptions& options)
{
    if (!db().isOpen())
        return 0;
    const Conditions calls = getFilterConditions(options, false, QStringLiteral("a"));
    const Conditions messages = getFilterConditions(options, true, QStringLiteral("b"));
    QSqlQuery query = prepareQuery(QStringLiteral(
        "\nSELECT a.number + b.number as number\nFROM\n(SELECT count(1) as number, NULL as wamid, "
        "result, json_extract(annotations, '$.last_symbol') as last_symbol, annotatable FROM journal "
        "WHERE annotatable = 1 AND handled <= 0\n%1) a,\n(SELECT count(1) as number, wamid, NULL as "
        "result, NULL as inbound, NULL as last_symbol, 1 as annotatable, NULL as resultDetails, NULL "
        "as cce, NULL as via FROM whatsapp WHERE handled <= 0\n%2) b;\n")
                                       .arg(calls.sql, messages.sql));
    bindAll(query, calls);
    bindAll(query, messages);
    return counter(query, QStringLiteral("Load unread journal entries counter failed"));
}

int JournalStore::unreadCalls(const AbstractFilterOptions& options)
{
    if (!db().isOpen())
        return 0;
    const Conditions conditions = getFilterConditions(options, false);
    QSqlQuery query = prepareQuery(
        QStringLiteral("\nSELECT count(1) as number, NULL as wamid, result, json_extract(annotations, "
                       "'$.last_symbol') as last_symbol, annotatable FROM journal WHERE annotatable = 1 AND "
                       "handled <= 0 %1\n")
            .arg(conditions.sql));
    bindAll(query, conditions);
    return counter(query, QStringLiteral("Load unread calls counter failed"));
}

int JournalStore::unreadMessages(const AbstractFilterOptions& options)
{
    if (!db().isOpen())
        return 0;
    const Conditions conditions = getFilterConditions(options, true);
    // The direction as the conversation list shows it, so that a direction filter counts what it lists.
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT count(1) as number, wamid, NULL as result, CASE WHEN source LIKE '%whatsapp' "
        "THEN 1 ELSE 0 END as inbound, json_extract(content, '$.last_symbol') as last_symbol, 1 "
        "as annotatable, NULL as resultDetails, NULL as cce, NULL as via FROM whatsapp WHERE handled <= 0 %1")
                                       .arg(conditions.sql));
    bindAll(query, conditions);
    return counter(query, QStringLiteral("Load unread journal entries counter failed"));
}

int JournalStore::allUnreadJournalEntries()
{
    if (!db().isOpen())
        return 0;
    QSqlQuery query = prepareQuery(QStringLiteral(
        " SELECT\n(SELECT count(1) as number FROM journal WHERE annotatable = 1 AND handled <= 0)\n+\n"
        "(SELECT count(1) as number FROM whatsapp WHERE handled <= 0) as number"));
    return counter(query, QStringLiteral("Load all unread journal entries counter failed"));
}

int JournalStore::unreadCallsForTeamWithFilter(const AbstractFilterOptions& options)
{
    if (!db().isOpen())
        return 0;
    const Conditions conditions = getFilterConditions(options, false);
    QSqlQuery query = prepareQuery(QStringLiteral(
        "\nSELECT count(1) as number, NULL as wamid, result, json_extract(annotations, "
        "'$.last_symbol') as last_symbol, annotatable FROM journal WHERE (target = (:name) OR target "
        "LIKE (:voi)) AND annotatable = 1 AND handled <= 0 %1\n")
                                       .arg(conditions.sql));
    query.bindValue(QStringLiteral(":name"), options.teamName);
    query.bindValue(
        QStringLiteral(":voi"), QStringLiteral("%1/voicemails/voicemail-%").arg(options.teamName));
    bindAll(query, conditions);
    return counter(query, QStringLiteral("Load unread calls counter for %1 failed").arg(options.teamName));
}

int JournalStore::unreadMessagesForTeamWithFilter(const AbstractFilterOptions& options)
{
    if (!db().isOpen())
        return 0;
    const Conditions conditions = getFilterConditions(options, true);
    // The team's name is matched as it stands: its characters are no LIKE wildcards.
    QString name = options.teamName;
    name.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    QSqlQuery query = prepareQuery(QStringLiteral(
        "\nSELECT count(1) as number, wamid, NULL as result, CASE WHEN source LIKE '%whatsapp' THEN 1 ELSE 0 "
        "END as inbound, json_extract(content, '$.last_symbol') as last_symbol, 1 as annotatable, NULL as "
        "resultDetails, NULL as cce, NULL as via FROM whatsapp WHERE target LIKE :name ESCAPE '\\' AND "
        "handled <= 0 %1\n")
                                       .arg(conditions.sql));
    query.bindValue(QStringLiteral(":name"), name);
    bindAll(query, conditions);
    return counter(query, QStringLiteral("Load unread messages counter for %1 failed").arg(options.teamName));
}

} // namespace service::store
