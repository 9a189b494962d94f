#pragma once

#include "data/journal/JournalAnnotation.h"
#include "service/store/AbstractStore.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace service::store {

// The notes and system annotations that the PBX reports for history entries, written into the
// annotations JSON of journal rows or into the content JSON of WhatsApp rows, and the read marks of
// "everything up to this event is read". Every value and every key is a bound parameter. A stored
// document that is no JSON object counts as empty and is replaced by the write.
class NoteStore : public AbstractStore
{
    Q_OBJECT

public:
    NoteStore();
    ~NoteStore() override;

    void init() override;

    // Appends notes to "notes" of the entry named by key: a WhatsApp entry's name, or a journal
    // entry's name or record. isWhatsapp tells which kind the key found (untouched for an empty
    // list). True when written, or when the list is empty.
    bool updateNotesByEventId(
        const QString& key, const QList<data::JournalAnnotationPtr>& notes, bool& isWhatsapp);
    // Appends system annotations to "annotations" of the entries the selector picks: a WhatsApp
    // entry by name, the annotatable journal entries of a record ("pcrs/..."), or a journal entry by
    // name.
    bool updateAnnotationsBySelector(
        const QString& selector, const QList<data::JournalAnnotationPtr>& annotations, bool& isWhatsapp);
    // Marks read every unread WhatsApp row and every unread annotatable journal row whose event
    // number is not above that of eventId, at time, and leaves author's read mark in the annotations
    // of each journal row and of one row per WhatsApp conversation.
    bool updateAllUnhandledBeforeEventId(
        const QString& author, const QString& eventId, const QDateTime& time);

    // One selected row: its table's key, its stored JSON text and whether it is a WhatsApp row.
    struct StoredRow
    {
        QString name;
        QString text;
        bool isWhatsapp = false;
    };

private:
    // Appends items to member of each row of that kind, each row written by its own name with
    // updateSql, in one transaction.
    bool appendToRows(const QList<StoredRow>& rows, bool isWhatsapp, const QString& member,
        const QList<data::JournalAnnotationPtr>& items, const QString& updateSql);
};

} // namespace service::store
