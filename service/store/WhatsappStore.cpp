#include "service/store/WhatsappStore.h"

#include "data/account/Account.h"
#include "data/journal/JournalJson.h"
#include "data/roster/Contact.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/store/JournalStore.h"
#include "service/store/StoreTransaction.h"
#include "service/store/StoredNumberSearch.h"
#include "service/store/registry/Registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace service::store {

Q_LOGGING_CATEGORY(lcWhatsappStore, "WhatsappStore")

namespace {

// The customer's newest name, shown on every row of the conversation.
const QString kDisplayName = QStringLiteral(
    "(SELECT displayName FROM whatsapp AS w1 WHERE w1.number = %1.number AND displayName IS NOT NULL "
    "ORDER BY time DESC, timenanos DESC LIMIT 1) AS displayName");

// The call-history columns after displayName that a WhatsApp row leaves empty, up to "handled".
const QString kCallColumns = QStringLiteral(
    "NULL AS prefix, NULL AS result, NULL AS resultDetails, NULL AS via, NULL AS viaDetails, NULL AS cce, "
    "NULL AS recordId, NULL AS voicemailId, NULL AS record, NULL AS labels, handled, 1 AS annotatable, "
    "NULL AS transcriptionMode, NULL AS annotations");

// A stored row in the columns of the call-history list.
QString rowColumns()
{
    return QStringLiteral("SELECT 1 AS type, name, wamid, content, source, target, time, timeNanos, CASE "
                          "WHEN w2.source LIKE '%whatsapp' THEN 1 ELSE 0 END AS inbound, NULL AS duration, "
                          "NULL AS connected, ")
        + kDisplayName.arg(QStringLiteral("w2")) + QStringLiteral(", number, ") + kCallColumns
        + QStringLiteral(", NULL as last_symbol, NULL as targetDisplayName, NULL as teamName ");
}

// The terms of every word, joined with "AND ", the last followed by a blank.
QString terms(const QString& pattern, int count)
{
    QString result;
    for (int i = 0; i < count; ++i)
        result += pattern.arg(i).arg(i + 1 < count ? QStringLiteral("AND ") : QStringLiteral(" "));
    return result;
}

QString like(const QString& word)
{
    return QStringLiteral("%%1%").arg(word);
}

const QRegularExpression& numberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9+-\\/\\(\\)#\\s]*$"));
    return pattern;
}

void bindAll(QSqlQuery& query, const JournalStore::Conditions& conditions)
{
    for (const auto& [placeholder, value] : conditions.values)
        query.bindValue(placeholder, value);
}

} // namespace

WhatsappStore::WhatsappStore() = default;

WhatsappStore::~WhatsappStore() = default;

void WhatsappStore::init()
{
    AbstractStore::init();
    Registry* registry = getRegistry();
    if (registry && registry->has<JournalStore>())
        m_journal = registry->get<JournalStore>();
    whenStoreReady([this] { createIndexes(); });
    // Statements belong to the opening of the database they were prepared on.
    if (data::Account* current = account())
        connect(current, &data::Account::storeStateChanged, this, [this] { m_facts = QSqlQuery(); });
}

void WhatsappStore::createIndexes()
{
    QSqlQuery query = prepareQuery(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Idx_whatsapp_number ON whatsapp ( number, time DESC, timeNanos DESC );"));
    execQuery(query);
    // The conversation list walks the pairs of number and target and takes the newest row of each.
    QSqlQuery conversations = prepareQuery(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Idx_whatsapp_conversation ON whatsapp ( number, target, time "
        "DESC, timeNanos DESC );"));
    execQuery(conversations);
    // The rows with notes, which the conversation list reads for their notes' times.
    QSqlQuery notes = prepareQuery(QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_whatsapp_notes ON whatsapp "
                                                  "( number ) WHERE instr(content, '\"notes\"') > 0;"));
    execQuery(notes);
    // Every conversation's newest display name, read from the index alone.
    QSqlQuery names = prepareQuery(QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_whatsapp_displayName ON "
                                                  "whatsapp ( number, time DESC, timeNanos DESC, "
                                                  "displayName ) WHERE displayName IS NOT NULL;"));
    execQuery(names);
}

// ---- Writes

bool WhatsappStore::writeWhatsappEntries(const QList<data::WhatsappEntryPtr>& entries)
{
    return writeWhatsappEntries(entries, {});
}

bool WhatsappStore::writeWhatsappEntries(
    const QList<data::WhatsappEntryPtr>& entries, WrittenCallback whenEnded)
{
    StoreTransaction transaction(db());
    auto inserted = QSharedPointer<QList<data::WhatsappEntryPtr>>::create();
    if (whenEnded)
        transaction.onEnd([whenEnded, inserted](bool committed) { whenEnded(committed, *inserted); });
    if (!transaction.isActive())
        return false;
    QSqlQuery query = prepareQuery(
        QStringLiteral("INSERT OR IGNORE INTO whatsapp(name, source, target, time, timeNanos, displayName, "
                       "number, handled, wamid, content) VALUES(:name, :source, :target, :time, "
                       ":timeNanos, :displayName, :number, :handled, :wamid, :content)"));
    for (const data::WhatsappEntryPtr& entry : entries) {
        if (!entry)
            continue;
        // Texts the event left empty are null and stored as NULL.
        query.bindValue(QStringLiteral(":name"), entry->name());
        query.bindValue(QStringLiteral(":source"), entry->source());
        query.bindValue(QStringLiteral(":target"), entry->target());
        query.bindValue(QStringLiteral(":time"), entry->time().toSecsSinceEpoch());
        query.bindValue(QStringLiteral(":timeNanos"), entry->timeNanos());
        query.bindValue(QStringLiteral(":displayName"), entry->displayName());
        query.bindValue(QStringLiteral(":number"), entry->number());
        query.bindValue(QStringLiteral(":handled"), entry->handled());
        query.bindValue(QStringLiteral(":wamid"), entry->wamid());
        query.bindValue(QStringLiteral(":content"), entry->body());
        if (!execQuery(query)) {
            qCCritical(lcWhatsappStore) << "writeWhatsappEntries failed" << entry->name();
            return false;
        }
        if (query.numRowsAffected() > 0) {
            inserted->append(entry);
        } else if (entry->name().isEmpty() || entry->source().isEmpty() || entry->target().isEmpty()
            || entry->number().isEmpty() || entry->wamid().isEmpty()) {
            qCWarning(lcWhatsappStore)
                << "WhatsApp entry not stored, it lacks a name, source, target, number "
                   "or message id:"
                << entry->name();
        }
    }
    return transaction.commit();
}

bool WhatsappStore::addLocalFileToFileJson(const QString& name, const QString& localFile)
{
    if (name.isEmpty() || localFile.isEmpty())
        return false;
    return withTransaction([&] {
        QSqlQuery select = prepareQuery(QStringLiteral("SELECT content FROM whatsapp WHERE name = :name"));
        select.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(select) || !select.next())
            return false;
        QJsonDocument document = QJsonDocument::fromJson(select.value(0).toString().toUtf8());
        if (!document.isObject())
            return false;
        QJsonObject root = document.object();
        QJsonObject file = root.value(QStringLiteral("file")).toObject();
        file.insert(QStringLiteral("localFile"), localFile);
        root.insert(QStringLiteral("file"), file);
        QSqlQuery update
            = prepareQuery(QStringLiteral("UPDATE whatsapp SET content = :content WHERE name = :name"));
        update.bindValue(QStringLiteral(":content"),
            QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
        update.bindValue(QStringLiteral(":name"), name);
        return execQuery(update);
    });
}

bool WhatsappStore::updateHandledByEventId(const QString& name, int handled)
{
    if (name.isEmpty())
        return false;
    qCDebug(lcWhatsappStore) << "Update whatsapp entry" << name << "as"
                             << (handled > 0 ? "handled" : "unhandled");
    return withTransaction([&] {
        QSqlQuery query
            = prepareQuery(QStringLiteral("UPDATE whatsapp SET handled = :handled WHERE name = :name;"));
        query.bindValue(QStringLiteral(":handled"), handled);
        query.bindValue(QStringLiteral(":name"), name);
        return execQuery(query);
    });
}

bool WhatsappStore::updateNotesByEventId(const QString& name, const QList<data::JournalAnnotationPtr>& notes)
{
    if (notes.isEmpty())
        return true;
    return withTransaction([&] {
        QSqlQuery select = prepareQuery(QStringLiteral("SELECT content FROM whatsapp WHERE name=:name;"));
        select.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(select))
            return false;
        if (!select.next())
            return true; // no such entry: nothing to attach to
        const QJsonDocument document = QJsonDocument::fromJson(select.value(0).toString().toUtf8());
        if (!document.isObject()) {
            qCCritical(lcWhatsappStore) << "updateNotesByEventId: the content is no JSON object" << name;
            return false;
        }
        QJsonObject root = document.object();
        QJsonArray items = root.value(QStringLiteral("notes")).toArray();
        for (const data::JournalAnnotationPtr& note : notes) {
            if (!note)
                continue;
            items.append(data::JournalJson::noteObject(*note));
        }
        root.insert(QStringLiteral("notes"), items);
        // As for calls: the symbol quick filters of the list read the last note's symbol.
        if (notes.last() && notes.last()->symbol() != data::JournalAnnotation::None)
            root.insert(QStringLiteral("last_symbol"), int(notes.last()->symbol()));
        QSqlQuery update
            = prepareQuery(QStringLiteral("UPDATE whatsapp SET content=:annotations WHERE name=:name;"));
        update.bindValue(QStringLiteral(":annotations"), QString::fromUtf8(data::JournalJson::toText(root)));
        update.bindValue(QStringLiteral(":name"), name);
        return execQuery(update);
    });
}

// ---- Lookups

data::WhatsappEntryPtr WhatsappStore::findWhatsappEntryByName(const QString& name)
{
    if (!db().isOpen())
        return {};
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT name, source, target, time, timeNanos, ")
        + kDisplayName.arg(QStringLiteral("w2"))
        + QStringLiteral(", number, handled, wamid, content FROM whatsapp AS w2 WHERE name = :name; "));
    query.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(query) || !query.next())
        return {};
    return data::WhatsappEntry::fromRecord(query.record(), account());
}

QString WhatsappStore::latestMessageByNumber(const QString& number, const QString& team)
{
    if (!db().isOpen())
        return {};
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT message as msg FROM whatsapp WHERE number = :number AND (source = :team OR target = :team OR "
        "source LIKE :teamFilter OR target LIKE :teamFilter) AND message IS NOT NULL ORDER BY time DESC, "
        "timenanos DESC LIMIT 1; "));
    query.bindValue(QStringLiteral(":number"), number);
    query.bindValue(QStringLiteral(":team"), team);
    query.bindValue(QStringLiteral(":teamFilter"), QStringLiteral("%1/%").arg(team));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcWhatsappStore) << "Load last whatsapp message failed";
        return {};
    }
    return query.value(QStringLiteral("msg")).toString();
}

int WhatsappStore::latestTimestamp(const QString& number, const QString& team)
{
    if (!db().isOpen())
        return -1;
    QSqlQuery query
        = prepareQuery(QStringLiteral("SELECT time FROM whatsapp WHERE number = :number AND source "
                                      "= :team ORDER BY time DESC, timenanos DESC LIMIT 1; "));
    query.bindValue(QStringLiteral(":number"), number);
    query.bindValue(QStringLiteral(":team"), QStringLiteral("%1/whatsapp").arg(team));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcWhatsappStore) << "Load last whatsapp timestamp failed";
        return -1;
    }
    return query.value(0).toInt();
}

WhatsappStore::ConversationFacts WhatsappStore::conversationFacts(const QString& number)
{
    // Prepared once per opening of the database: a conversation is opened often, and its statement
    // is prepared for each.
    if (m_facts.driver() != db().driver() || m_facts.lastError().isValid()) {
        m_facts = prepareQuery(QStringLiteral(
            "SELECT (SELECT displayName FROM whatsapp WHERE number = :number AND displayName IS NOT NULL "
            "ORDER BY time DESC, timeNanos DESC LIMIT 1), EXISTS (SELECT 1 FROM whatsapp WHERE number = "
            ":number AND (hasNotes OR hasAnnotations))"));
    }
    m_facts.bindValue(QStringLiteral(":number"), number);
    ConversationFacts facts;
    // Unknown: no name, and the conversation asks for notes and annotations.
    if (execQuery(m_facts) && m_facts.next()) {
        facts.displayName = m_facts.value(0);
        facts.hasItems = m_facts.value(1).toBool();
    }
    m_facts.finish();
    return facts;
}

QSqlQuery WhatsappStore::selectAllByNumber(const QString& number, const QString& team)
{
    if (!db().isOpen())
        return emptyQuery();
    // The team is bound like every other value. Its terms name no column of an index (the unary
    // plus): SQLite would compile the statement once more for the bound values when it first runs.
    const QString where = QStringLiteral("WHERE number = :number ")
        + (team.isEmpty()
                ? QString()
                : QStringLiteral("AND (+source = :team OR +target = :team OR +source LIKE :teamFilter OR "
                                 "+target LIKE :teamFilter) "));
    // Every row is the number's: its newest display name is looked up once for all of them, before.
    // The fields shown are columns of their own, kept from the content.
    const ConversationFacts facts = conversationFacts(number);
    QString statement
        = QStringLiteral("SELECT name, source, target, time, timeNanos, :displayName AS displayName, "
                         "number, handled, wamid, 7 as symbol, message, file, iif(isErrorMsg = 1, 3, 0) "
                         "as type, lastHandled FROM whatsapp ")
        + where;
    // The notes, and the annotations with a symbol, as rows of their own: read from the content of
    // the rows that have them, and only asked for when the number has any.
    if (facts.hasItems) {
        const QString items = QStringLiteral(
            "SELECT json_extract(%1.value, '$.eventId') AS name, json_extract(%1.value, '$.author') AS "
            "source, NULL AS target, json_extract(%1.value, '$.timestamp')/1000 AS time, "
            "json_extract(%1.value, '$.timestamp')%1000*1000000 as timeNanos, NULL AS displayName, NULL AS "
            "number, NULL AS handled, NULL AS wamid, json_extract(%1.value, '$.symbol') as symbol, "
            "json_extract(%1.value, '$.message') AS message, NULL AS file, %2 AS type, NULL AS lastHandled "
            "FROM whatsapp, json_each(content, '$.%1') AS %1 ");
        statement += QStringLiteral("UNION ALL ") + items.arg(QStringLiteral("notes"), QStringLiteral("1"))
            + where + QStringLiteral("AND hasNotes UNION ALL ")
            + items.arg(QStringLiteral("annotations"), QStringLiteral("2")) + where
            + QStringLiteral("AND hasAnnotations AND json_extract(annotations.value, '$.symbol') != 0 ");
    }
    statement += QStringLiteral("ORDER BY time ASC, timeNanos ASC;");
    QSqlQuery query = prepareQuery(statement);
    query.bindValue(QStringLiteral(":number"), number);
    query.bindValue(QStringLiteral(":displayName"), facts.displayName);
    if (!team.isEmpty()) {
        query.bindValue(QStringLiteral(":team"), team);
        query.bindValue(QStringLiteral(":teamFilter"), QStringLiteral("%1/%").arg(team));
    }
    if (!execQuery(query))
        return emptyQuery();
    return query;
}

QStringList WhatsappStore::findAllUnhandled(const QString& number, const QString& team)
{
    if (!db().isOpen())
        return {};
    JournalStore::Conditions conditions;
    if (m_journal && account() && account()->journal())
        conditions = m_journal->getFilterConditions(account()->journal()->filterOptions(), true);
    // The columns the journal's conditions name, as the conversation list shows them, so that the
    // same filter picks the same entries here.
    const QString columns = QStringLiteral(
        "SELECT name, wamid, source, target, handled, NULL AS result, CASE WHEN source LIKE '%whatsapp' THEN "
        "1 "
        "ELSE 0 END AS inbound, NULL AS resultDetails, NULL AS cce, NULL AS via, json_extract(content, "
        "'$.last_symbol') AS last_symbol, 1 AS annotatable FROM whatsapp ");
    const bool one = !number.isEmpty() && !team.isEmpty();
    QSqlQuery query = prepareQuery(columns
        + (one ? QStringLiteral(
               "WHERE number=:number AND (target LIKE :teamLike OR target = :team) AND handled "
               "<= 0 %1;")
               : QStringLiteral("WHERE handled <= 0 %1;"))
              .arg(conditions.sql));
    if (one) {
        query.bindValue(QStringLiteral(":number"), number);
        query.bindValue(QStringLiteral(":teamLike"), QStringLiteral("%1/%").arg(team));
        query.bindValue(QStringLiteral(":team"), team);
    }
    bindAll(query, conditions);
    QStringList names;
    if (!execQuery(query))
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QSqlQuery WhatsappStore::selectQueryWithFilter(const AbstractFilterOptions& options)
{
    if (!db().isOpen())
        return emptyQuery();
    const QStringList words = JournalStore::searchTokens(options.filter);
    const int n = int(words.size());
    const bool byTeam = !options.teamName.isEmpty();
    const QString teamCondition
        = byTeam ? QStringLiteral("AND (target = :team OR target = :teamWhatsapp)") : QString();
    JournalStore::Conditions conditions;
    if (m_journal)
        conditions = m_journal->getFilterConditions(options, true);

    // The newest item of each conversation (number and team part of the target): the newest of the
    // items that whatsapp_newest keeps for each pair of number and target (the pair's newest row with
    // a message or a file, or a note when that is newer; its triggers keep it up to date). A row with
    // both a message and a file is one item (its message). Equal times rank by name and then the
    // note, so that each conversation is listed once. A search lists the conversations whose newest
    // display name holds every word, or whose number the text finds in its canonical form: the
    // numbers are picked first, so that only their rows are read.
    const QString matching = n > 0
        ? QStringLiteral(
              "matching AS MATERIALIZED (SELECT number FROM (SELECT m.number, %1 FROM (SELECT DISTINCT "
              "number FROM whatsapp) AS m) WHERE ")
                .arg(kDisplayName.arg(QStringLiteral("m")))
            + terms(QStringLiteral("displayName LIKE :filter%1 %2"), n)
            + QStringLiteral("OR number IN (SELECT value FROM json_each(:numbers))), ")
        : QString();
    const QString ranked
        = QStringLiteral("ranked AS (SELECT id, note, tmstmp, row_number() OVER (PARTITION "
                         "BY number, team ORDER BY tmstmp DESC, name DESC, note DESC) AS "
                         "newestFirst FROM whatsapp_newest AS p WHERE 1 %1 %2) ")
              .arg(byTeam ? QStringLiteral("AND (p.target = :team OR p.target = :teamWhatsapp)") : QString(),
                  n > 0 ? QStringLiteral("AND p.number IN (SELECT number FROM matching)") : QString());
    // The winners in the columns of the call-history list; wrapped, so that the filter and search
    // conditions read the conversation's newest display name, not the row's own.
    const QString newest
        = QStringLiteral("SELECT * FROM (SELECT 1 AS type, name, wamid, CASE WHEN c1.note >= 0 "
                         "THEN json_extract(w2.content, '$.notes[' || c1.note || '].message') "
                         "ELSE coalesce(nullif(json_extract(w2.content, '$.msg'), ''), "
                         "json_extract(w2.content, '$.file')) END AS content, source, target, "
                         "c1.tmstmp/1000 as time, 0 "
                         "as timeNanos, CASE WHEN w2.source LIKE '%whatsapp' THEN 1 ELSE 0 END "
                         "AS inbound, NULL AS duration, NULL AS connected, ")
        + kDisplayName.arg(QStringLiteral("w2")) + QStringLiteral(", number, ") + kCallColumns
        + QStringLiteral(
            ", json_extract(w2.content, '$.last_symbol') AS last_symbol, NULL as targetDisplayName, "
            "NULL as teamName FROM ranked AS c1, whatsapp AS w2 WHERE c1.newestFirst = 1 AND "
            "w2.rowid = c1.id) AS listed WHERE 1 ")
        + conditions.sql;
    // The rows whose searchable text (their message and notes, kept by whatsapp_text's triggers) holds
    // every word: the only rows whose message or notes can match, which the search then matches
    // exactly, so that it decodes the content of these rows only.
    const QString found = n > 0
        ? QStringLiteral("found AS MATERIALIZED (SELECT name FROM whatsapp_text WHERE ")
            + terms(QStringLiteral("text LIKE :textFilter%1 %2"), n) + QStringLiteral("), ")
        : QString();
    const QString combined = QStringLiteral("With ") + matching + found + ranked;

    QString search = QStringLiteral("AND 1 ");
    QString noteRows;
    QString messageRows;
    if (n > 0) {
        search += QStringLiteral("AND (") + terms(QStringLiteral("displayName LIKE :filter%1 %2"), n)
            + QStringLiteral("OR number IN (SELECT value FROM json_each(:numbers))) ");
        // The rows a search adds stay within the team whose list this is.
        const QString teamOnly = byTeam ? teamCondition + QLatin1Char(' ') : QString();
        noteRows = QStringLiteral("UNION ") + rowColumns()
            + QStringLiteral(
                "FROM whatsapp AS w2, json_each(content -> '$.notes') as notes WHERE w2.name IN (SELECT name "
                "FROM found) AND instr(w2.content, '\"notes\"') > 0 AND ")
            + terms(QStringLiteral("json_extract(notes.value, '$.message') LIKE :whatsappNoteFilter%1 %2"), n)
            + teamOnly;
        messageRows = QStringLiteral("UNION ") + rowColumns()
            + QStringLiteral("FROM whatsapp AS w2 WHERE w2.name IN (SELECT name FROM found) AND ")
            + terms(QStringLiteral("json_extract(content, '$.msg') LIKE :whatsappMessageFilter%1 %2"), n)
            + teamOnly;
    }
    const QString statement = QStringLiteral("%1 %2 %3 %4 ORDER BY time DESC")
                                  .arg(combined + newest, search, noteRows, messageRows);
    QSqlQuery query = prepareQuery(statement);
    if (byTeam) {
        query.bindValue(QStringLiteral(":team"), options.teamName);
        query.bindValue(QStringLiteral(":teamWhatsapp"), QStringLiteral("%1/whatsapp").arg(options.teamName));
    }
    for (int i = 0; i < n; ++i) {
        const QString pattern = like(words.at(i));
        query.bindValue(QStringLiteral(":filter%1").arg(i), pattern);
        query.bindValue(QStringLiteral(":whatsappNoteFilter%1").arg(i), pattern);
        query.bindValue(QStringLiteral(":whatsappMessageFilter%1").arg(i), pattern);
        query.bindValue(QStringLiteral(":textFilter%1").arg(i), pattern);
    }
    // A text that is no number matches no number at all.
    if (n > 0)
        query.bindValue(QStringLiteral(":numbers"),
            numberPattern().match(options.filter).hasMatch() ? StoredNumberSearch::matchingNumbers(
                *this, StoredNumberSearch::Table::Whatsapp, options.filter)
                                                             : QStringLiteral("[]"));
    bindAll(query, conditions);
    if (!execQuery(query))
        return emptyQuery();
    return query;
}

} // namespace service::store
