#pragma once

#include "data/journal/AbstractFilterOptions.h"
#include "data/journal/JournalAnnotation.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "service/store/AbstractStore.h"

#include <QList>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace service::store {

class JournalStore;

// The WhatsApp conversations in the whatsapp table: the entries that arrive as server events, their
// handled state, downloaded files and notes, one conversation with its notes and annotations, and
// the conversation list that the history shows in its messages mode, built with the journal's
// filter conditions. Every value is a bound parameter; a team is a team resource name
// ("queues/queue-N") or empty.
class WhatsappStore : public AbstractStore
{
    Q_OBJECT

public:
    WhatsappStore();
    ~WhatsappStore() override;

    void init() override;
    // The index the conversation queries need (IF NOT EXISTS): every row looks up its number's newest
    // display name.
    void createIndexes();
    // The journal store whose filter conditions the lists use; init() takes the registry's.
    void setJournalStore(const QSharedPointer<JournalStore>& journalStore) { m_journal = journalStore; }

    // ---- Writes
    // One transaction for the batch: false, and nothing of it stored, when one insert failed. An
    // entry whose name is stored already leaves the stored row as it is.
    bool writeWhatsappEntries(const QList<data::WhatsappEntryPtr>& entries);
    // The same, and once the transaction it joined has ended, whenEnded learns whether it committed
    // and which entries it inserted, in list order: not those already stored, nor those the table
    // refused (a text the row needs was missing), which are logged.
    using WrittenCallback
        = std::function<void(bool committed, const QList<data::WhatsappEntryPtr>& inserted)>;
    bool writeWhatsappEntries(const QList<data::WhatsappEntryPtr>& entries, WrittenCallback whenEnded);
    // Records where the entry's attachment was downloaded to.
    bool addLocalFileToFileJson(const QString& name, const QString& localFile);
    // handled: seconds since the epoch, 0 or less for unread.
    bool updateHandledByEventId(const QString& name, int handled);
    // Appends notes to the "notes" of the entry's content, next to its message members.
    bool updateNotesByEventId(const QString& name, const QList<data::JournalAnnotationPtr>& notes);

    // ---- Lookups
    data::WhatsappEntryPtr findWhatsappEntryByName(const QString& name);
    QString latestMessageByNumber(const QString& number, const QString& team);
    // The newest message the customer sent to the team; -1 without one.
    int latestTimestamp(const QString& number, const QString& team);
    // One conversation: its messages, notes and annotations, oldest first.
    QSqlQuery selectAllByNumber(const QString& number, const QString& team);
    // The names of the unread entries of one conversation (number and team given) or of all, under
    // the filter of the account's journal list.
    QStringList findAllUnhandled(const QString& number, const QString& team);
    // The conversation list: the newest item of each conversation, in the columns of the call
    // history's list, widened by the notes and messages that hold every word of the search.
    QSqlQuery selectQueryWithFilter(const AbstractFilterOptions& options);

private:
    // What one conversation's statement needs to know first: the number's newest display name, and
    // whether one of its rows has notes or annotations (true when that cannot be read).
    struct ConversationFacts
    {
        QVariant displayName;
        bool hasItems = true;
    };
    ConversationFacts conversationFacts(const QString& number);

    QSharedPointer<JournalStore> m_journal;
    QSqlQuery m_facts;
};

} // namespace service::store
