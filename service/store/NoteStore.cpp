/*
 * Appends notes, annotations and read marks to the JSON documents kept in whatsapp.content and
 * journal.annotations. The two selector-based methods share one path: a UNION ALL select collects
 * the matching rows of both tables, the first row decides which table is written, and
 * appendToRows() stores the extended documents in one transaction.
 * updateAllUnhandledBeforeEventId() goes by event number instead and sets handled along with the
 * mark. A document is parsed, extended in memory and written back whole, so the old text has to be
 * read before the update.
 */
#include "service/store/NoteStore.h"

#include "data/account/Account.h"
#include "data/journal/JournalJson.h"
#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPair>
#include <QSet>

namespace service::store {

Q_LOGGING_CATEGORY(lcNoteStore, "NoteStore")

namespace {

using StoredRow = NoteStore::StoredRow;

// Expects an executed query whose columns are called name, c and iswa. The selects alias content
// and annotations to c so that one reader serves both tables, and the constant iswa tells which
// table a row came from.
QList<StoredRow> rowsOf(QSqlQuery& query)
{
    QList<StoredRow> rows;
    while (query.next()) {
        rows.append({ query.value(QStringLiteral("name")).toString(),
            query.value(QStringLiteral("c")).toString(), query.value(QStringLiteral("iswa")).toInt() == 1 });
    }
    return rows;
}

// The stored document of a row. Text that is no JSON object cannot be read by any view: it counts
// as empty and is replaced by the next write, so that a damaged row does not refuse every later note.
QJsonObject documentOf(const QString& stored, const QString& rowName)
{
    // An entry without any notes yet has no text. It is answered before parsing, so that the
    // warning below is logged for unreadable text alone.
    if (stored.isEmpty())
        return {};
    const QJsonDocument parsed = QJsonDocument::fromJson(stored.toUtf8());
    // Valid JSON with another root, such as "[1]", fails this test just as broken text does.
    if (parsed.isObject())
        return parsed.object();
    qCWarning(lcNoteStore) << "The stored document of" << rowName << "is no JSON object; it is rewritten";
    return {};
}

// The stored document with the items appended to member, and "last_symbol" following the last item's
// symbol.
QString appendItems(
    const StoredRow& row, const QString& member, const QList<data::JournalAnnotationPtr>& items)
{
    QJsonObject root = documentOf(row.text, row.name);
    // A missing member, or one that is no array, gives an empty array here, so the first item
    // creates the list. Other members of the document stay as they are.
    QJsonArray array = root.value(member).toArray();
    for (const data::JournalAnnotationPtr& item : items) {
        if (item)
            array.append(data::JournalJson::noteObject(*item));
    }
    root.insert(member, array);
    // last() needs a non-empty list; both public callers return early for an empty one. If the
    // last item is null or has the symbol None, the stored "last_symbol" stays, even when an
    // earlier item of the same batch has a symbol.
    const data::JournalAnnotationPtr& last = items.last();
    if (last && last->symbol() != data::JournalAnnotation::None)
        root.insert(QStringLiteral("last_symbol"), int(last->symbol()));
    return QString::fromUtf8(data::JournalJson::toText(root));
}

// The stored document with the read mark appended to "annotations".
QString appendMark(const QString& stored, const QString& rowName, const QJsonObject& mark)
{
    // Replaces the "annotations" member alone: "notes" and "last_symbol" survive a read mark.
    QJsonObject root = documentOf(stored, rowName);
    QJsonArray annotations = root.value(QStringLiteral("annotations")).toArray();
    annotations.append(mark);
    root.insert(QStringLiteral("annotations"), annotations);
    return QString::fromUtf8(data::JournalJson::toText(root));
}

} // namespace

NoteStore::NoteStore() = default;

NoteStore::~NoteStore() = default;

void NoteStore::init()
{
    AbstractStore::init();
}

bool NoteStore::updateNotesByEventId(
    const QString& key, const QList<data::JournalAnnotationPtr>& notes, bool& isWhatsapp)
{
    // Besides saving a query, this keeps an empty list away from appendItems(), which takes the
    // last item.
    if (notes.isEmpty())
        return true;
    QSqlQuery select = prepareQuery(
        QStringLiteral("SELECT name, content AS c, 1 AS iswa FROM whatsapp WHERE name = :name UNION ALL "
                       "SELECT name, annotations AS c, 0 AS iswa FROM journal WHERE name = :name OR record = "
                       ":name;"));
    // The placeholder occurs three times in the statement; this one named binding fills them all.
    select.bindValue(QStringLiteral(":name"), key);
    // A failed select is treated like one without hits: both give an empty list and end in false
    // below.
    const QList<StoredRow> rows = execQuery(select) ? rowsOf(select) : QList<StoredRow>();
    if (rows.isEmpty()) {
        qCDebug(lcNoteStore) << "Failed to get annotations from journal/whatsapp:" << key;
        return false;
    }
    isWhatsapp = rows.first().isWhatsapp;
    // Each row keeps its own document: rows that share a record do not take over each other's.
    return appendToRows(rows, isWhatsapp, QStringLiteral("notes"), notes,
        isWhatsapp ? QStringLiteral("UPDATE whatsapp SET content = :annotations WHERE name = :name;")
                   : QStringLiteral("UPDATE journal SET annotations = :annotations WHERE name = :name;"));
}

bool NoteStore::updateAnnotationsBySelector(
    const QString& selector, const QList<data::JournalAnnotationPtr>& annotations, bool& isWhatsapp)
{
    if (annotations.isEmpty())
        return true;
    // The prefix selects the column to search: "pcrs/abc" is compared with journal.record and may
    // reach several rows, while "events/event-12" is compared with journal.name.
    const bool byRecord = selector.startsWith(QLatin1String("pcrs"));
    QSqlQuery select = prepareQuery(
        QStringLiteral("SELECT name, content AS c, 1 AS iswa FROM whatsapp WHERE name = :name UNION ALL ")
        + (byRecord
                ? QStringLiteral("SELECT name, annotations AS c, 0 AS iswa FROM journal WHERE record = :name "
                                 "AND annotatable = 1;")
                : QStringLiteral(
                    "SELECT name, annotations AS c, 0 AS iswa FROM journal WHERE name = :name;")));
    select.bindValue(QStringLiteral(":name"), selector);
    const QList<StoredRow> rows = execQuery(select) ? rowsOf(select) : QList<StoredRow>();
    if (rows.isEmpty()) {
        qCDebug(lcNoteStore) << "Failed to get content/annotations from journal/whatsapp:" << selector;
        return false;
    }
    isWhatsapp = rows.first().isWhatsapp;
    // Each row is written by its own name; a record reaches only its annotatable rows.
    const QString updateSql = isWhatsapp
        ? QStringLiteral("UPDATE whatsapp SET content = :annotations WHERE name = :name;")
        : byRecord ? QStringLiteral("UPDATE journal SET annotations = :annotations WHERE name = :name AND "
                                    "annotatable = 1;")
                   : QStringLiteral("UPDATE journal SET annotations = :annotations WHERE name = :name;");
    return appendToRows(rows, isWhatsapp, QStringLiteral("annotations"), annotations, updateSql);
}

bool NoteStore::appendToRows(const QList<StoredRow>& rows, bool isWhatsapp, const QString& member,
    const QList<data::JournalAnnotationPtr>& items, const QString& updateSql)
{
    // The first failing update ends the loop, and its false is the result handed to
    // withTransaction(), so the rows count as one unit.
    return withTransaction([&] {
        for (const StoredRow& row : rows) {
            // updateSql names a single table, so rows of the other one are passed over. If a key
            // matched a WhatsApp row first and a journal row second, just the WhatsApp row would
            // be written.
            if (row.isWhatsapp != isWhatsapp)
                continue;
            const QString document = appendItems(row, member, items);
            QSqlQuery update = prepareQuery(updateSql);
            update.bindValue(QStringLiteral(":annotations"), document);
            update.bindValue(QStringLiteral(":name"), row.name);
            if (!execQuery(update))
                return false;
        }
        return true;
    });
}

bool NoteStore::updateAllUnhandledBeforeEventId(
    const QString& author, const QString& eventId, const QDateTime& time)
{
    if (eventId.isEmpty())
        return false;
    // An id without an event number names no point in the history: nothing lies before it.
    const quint64 limit = data::NameUtils::eventIdToNumber(eventId);
    if (limit == 0) {
        qCDebug(lcNoteStore) << "No event number in" << eventId;
        return false;
    }
    // This fallback stays in the mark's text when there is no account, no roster or no contact for
    // the author.
    QString authorName = tr("Someone");
    if (account() && account()->roster()) {
        if (const QSharedPointer<data::Contact> contact
            = account()->roster()->findItemOrDefault(author, authorName))
            authorName = contact->fullName();
    }
    // The mark is built once and shared by all rows, so they carry the same author, text, event id
    // and time.
    const QJsonObject mark = data::JournalJson::noteObject(
        author, tr("%1 marked this entry as read").arg(authorName), eventId, time.toMSecsSinceEpoch(), 0);
    // The handled column takes seconds, while the mark above carries milliseconds: a time of 5500
    // ms is stored as 5 here and as 5500 in the mark.
    const qint64 handled = time.toSecsSinceEpoch();
    const QVariant boundLimit = QVariant::fromValue<qint64>(qint64(limit));

    // Names are compared by number, not as text: "events/event-120" becomes 120, which lies above
    // 99, whereas the text "120" sorts before "99". A handled value of zero or below means unread.
    QSqlQuery whatsapp = prepareQuery(QStringLiteral(
        "SELECT name, content, number FROM whatsapp WHERE CAST(REPLACE(name, 'events/event-', '') "
        "AS INT) <= :eventId AND handled <= 0;"));
    whatsapp.bindValue(QStringLiteral(":eventId"), boundLimit);
    if (!execQuery(whatsapp)) {
        qCDebug(lcNoteStore) << "Failed to get content from whatsapp:" << eventId;
        return false;
    }
    struct Unread
    {
        QString name;
        QString text;
        QString number;
    };
    // The result is copied completely before the first update, so the table is not changed while
    // its rows are still being fetched.
    QList<Unread> unread;
    while (whatsapp.next())
        unread.append(
            { whatsapp.value(0).toString(), whatsapp.value(1).toString(), whatsapp.value(2).toString() });

    return withTransaction([&] {
        // One read mark per conversation; every row of it becomes read.
        QSet<QString> marked;
        for (const Unread& row : std::as_const(unread)) {
            // With rows of the numbers A, A and B, the first A and the B get the mark, and the
            // second A just becomes read. The select has no ORDER BY, so which row of a
            // conversation carries the mark is not fixed.
            const bool withMark = !marked.contains(row.number);
            const QString document = withMark ? appendMark(row.text, row.name, mark) : QString();
            QSqlQuery update = prepareQuery(withMark
                    ? QStringLiteral(
                        "UPDATE whatsapp SET handled = :handled, content = :content WHERE name = "
                        ":name AND handled <= 0;")
                    : QStringLiteral(
                        "UPDATE whatsapp SET handled = :handled WHERE name = :name AND handled <= 0;"));
            update.bindValue(QStringLiteral(":handled"), handled);
            // The statement without a mark has no :content placeholder and leaves the stored
            // document alone.
            if (withMark)
                update.bindValue(QStringLiteral(":content"), document);
            update.bindValue(QStringLiteral(":name"), row.name);
            if (!execQuery(update))
                return false;
            if (withMark)
                marked.insert(row.number);
        }

        // Calls are not grouped by number as the conversations above are: each selected row gets
        // its own copy of the mark. This select runs inside the transaction, so its failure also
        // fails the WhatsApp updates before it.
        QSqlQuery journal = prepareQuery(QStringLiteral(
            "SELECT name, annotations FROM journal WHERE CAST(REPLACE(name, 'events/event-', '') "
            "AS INT) <= :eventId AND handled <= 0 AND annotatable = 1;"));
        journal.bindValue(QStringLiteral(":eventId"), boundLimit);
        if (!execQuery(journal))
            return false;
        QList<QPair<QString, QString>> calls;
        while (journal.next())
            calls.append({ journal.value(0).toString(), journal.value(1).toString() });
        for (const auto& [name, text] : std::as_const(calls)) {
            // Repeating handled <= 0 here keeps the read time of a row that is already marked
            // read.
            QSqlQuery update = prepareQuery(QStringLiteral(
                "UPDATE journal SET handled = :handled, annotations = :annotations WHERE name = :name AND "
                "annotatable = 1 AND handled <= 0;"));
            update.bindValue(QStringLiteral(":handled"), handled);
            update.bindValue(QStringLiteral(":annotations"), appendMark(text, name, mark));
            update.bindValue(QStringLiteral(":name"), name);
            if (!execQuery(update))
                return false;
        }
        return true;
    });
}

} // namespace service::store
