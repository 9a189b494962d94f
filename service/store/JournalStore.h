#pragma once

#include "data/journal/AbstractFilterOptions.h"
#include "data/journal/JournalAnnotation.h"
#include "data/journal/JournalEntry.h"
#include "data/label/Label.h"
#include "service/store/AbstractStore.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace service {
class SettingsStore;
}

namespace service::store {

// The call history in the journal table: entries written from the server's journal events, their
// read state, notes, annotations, transcriptions and labels, the filtered list statements and the
// unread counters of the journal views, and the purges of discarded or too old entries. Every value
// that comes from outside is a bound parameter.
class JournalStore : public AbstractStore
{
    Q_OBJECT

public:
    using JournalEntryPtr = data::JournalEntryPtr;
    // A condition text and the values of its placeholders.
    struct Conditions
    {
        QString sql;
        QList<QPair<QString, QVariant>> values;
    };

    JournalStore();
    ~JournalStore() override;

    void configure() override;
    void init() override;
    // The indexes the list, counters and lookups need (IF NOT EXISTS).
    void createIndexes();

    // ---- Writes
    bool writeJournalEntry(const JournalEntryPtr& entry);
    // One transaction for the batch: false, and nothing of it stored, when one entry failed.
    bool writeJournalEntries(const QList<JournalEntryPtr>& entries);
    bool updateHandledByRecord(const QString& record, int handled);
    bool updateHandledByEventId(const QString& name, int handled);
    bool purgeMessages(quint64 lastDeletedId);
    // The limit purge: the newest entry older than the limit and every lower event number. The journal
    // service runs it at each fast-forward point, and purgeMessages() for the server's discards.
    void purgeOlderThanLimit();

    // ---- Notes, annotations and labels
    // Appends to "notes" (user notes) or "annotations" of the entry with that name.
    bool appendNotes(
        const QString& name, const QList<data::JournalAnnotationPtr>& notes, bool systemAnnotations);
    bool updateAnnotationsByRecord(
        const QString& record, const QList<data::JournalAnnotationPtr>& annotations);
    bool updateNoteText(const QString& eventId, const QString& text, int symbol);
    bool updateTranscriptionByRecord(const QString& record, const QString& author,
        const QString& transcription, int result, qint64 segmentIndex, qint64 timeStamp, int type);
    // A key starting with "pcrs/" names rows by record, any other by name.
    bool updateLabelsByEventId(const QString& key, const QList<data::LabelPtr>& labels);
    bool removeLabelsByEventId(const QString& key, const QStringList& displayNames);

    // ---- Lookups
    JournalEntryPtr findJournalEntryByEventId(const QString& name);
    JournalEntryPtr findJournalEntryByRecord(const QString& record);
    // The first entry whose record belongs to exactly that call chain.
    JournalEntryPtr findJournalEntryByChainId(const QString& chainId);
    JournalEntryPtr findJournalEntryByName(const QString& name);
    // A WhatsApp entry by its name, as the history's lists and the search show it.
    JournalEntryPtr findWhatsappJournalEntryByName(const QString& name);
    QSqlQuery selectLast3Query(const QString& number);
    QString lastOutgoingNumber();
    QString lastRecord();

    // ---- Lists, search and counters
    // The quick filter of the journal view ("type:unread", "type:note" ...), empty for none.
    void setSelectedPredicate(const QString& predicate) { m_predicate = predicate; }
    QString selectedPredicate() const { return m_predicate; }
    // The tokens of a search text: split at spaces and the separators . , & + - / \ # : ; ( ).
    static QStringList searchTokens(const QString& text);
    Conditions getFilterConditions(const AbstractFilterOptions& options, bool skipExcludedTeams,
        const QString& prefix = QStringLiteral("c")) const;
    QSqlQuery selectQueryWithFilter(const AbstractFilterOptions& options);
    QSqlQuery findJournalEntries(const QString& text, int limit);
    // The unread annotatable entries that the list of these options shows, newest first.
    QStringList findAllUnhandled(const AbstractFilterOptions& options);
    int unreadJournalEntries(const AbstractFilterOptions& options);
    int unreadCalls(const AbstractFilterOptions& options);
    // The unread WhatsApp entries under the list's filter.
    int unreadMessages(const AbstractFilterOptions& options);
    int allUnreadJournalEntries();
    int unreadCallsForTeamWithFilter(const AbstractFilterOptions& options);
    // The unread WhatsApp entries of the team list's team under its filter.
    int unreadMessagesForTeamWithFilter(const AbstractFilterOptions& options);

    int limitDays() const { return m_limitDays; }
    void setLimitDays(int days) { m_limitDays = days; }

Q_SIGNALS:
    void journalEntryWritten(const data::JournalEntryPtr& entry);

private:
    JournalEntryPtr findOne(const QString& sql, const QString& placeholder, const QVariant& value);
    bool rewriteLabels(
        const QString& key, const char* caller, const std::function<bool(QJsonObject&, bool)>& change);
    int counter(QSqlQuery& query, const QString& warning);
    qint64 cutOff() const;

    QSharedPointer<SettingsStore> m_settings;
    int m_limitDays = 0;
    QString m_predicate;
};

} // namespace service::store
