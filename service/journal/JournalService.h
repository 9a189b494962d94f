#pragma once

#include "data/journal/AbstractFilterOptions.h"
#include "data/journal/JournalEntry.h"
#include "event.pb.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

namespace data {
class VoicemailEntry;
namespace recording {
class Record;
}
} // namespace data

namespace service {

class ConnectionService;
class EventService;
class TemporaryNoteKeeper;
class ToastService;
namespace store {
class JournalStore;
class NoteStore;
class RosterStore;
class WhatsappStore;
} // namespace store

// Keeps the local call history in step with the PBX: journal entry, label and transcription events
// of the event stream become rows and changes of the journal table (the notes and read marks that
// come back are the note service's), the account's journal list gets its statement from the store,
// and the user's notes, labels and read marks travel to the PBX, which reports each applied change
// back as an event.
class JournalService : public AbstractService
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/recording/Record.h")

public:
    using EventList = QList<qv::proto::event::Event>;
    // What the history lists show: calls from the journal store or WhatsApp conversations from the
    // WhatsApp store.
    enum JournalMode { Calls = 0, Messages = 1 };
    Q_ENUM(JournalMode)

    JournalService();
    ~JournalService() override;

    void init() override;

    void onJournalEvents(const EventList& events);
    void onJournalNoteEvents(const EventList& events);
    void onTranscriptionRecordEvents(const EventList& events);

    void refreshJournal(bool resetUI);
    JournalMode journalMode() const { return m_mode; }
    // A new mode lists the account's journal again from its top.
    void setJournalMode(JournalMode mode);

    // Requests to the PBX; the outcome of a note or label request is shown as a toast.
    Q_INVOKABLE void sendJournalNote(const QString& eventName, const QString& text, int symbol);
    Q_INVOKABLE void sendJournalLabel(
        const QString& eventId, const QString& displayName, const QString& value);
    Q_INVOKABLE void removeJournalLabel(const QString& eventId, const QString& displayName);
    // Marks one entry read or unread here and at the PBX. While no request can go out the mark waits
    // and is sent once the connection is back.
    Q_INVOKABLE void onToggleHandled(const QString& name, bool handled);
    // Marks read the unread entries of the list in view, one by one in chunks; many of the own
    // unfiltered call list, which is the whole history, with one mark for everything up to the
    // newest entry, which the PBX applies and reports back.
    void markAllHandled(const AbstractFilterOptions& options);
    int pendingHandledCount() const
    {
        return int(m_pendingHandled.size()) + (m_pendingAllBefore.isEmpty() ? 0 : 1);
    }

    // The keeper of the notes typed during calls (null: none); it unregisters itself before it goes.
    void setTemporaryNoteKeeper(TemporaryNoteKeeper* keeper) { m_noteKeeper = keeper; }
    TemporaryNoteKeeper* temporaryNoteKeeper() const { return m_noteKeeper; }
    // Sends the note typed during the call of a newly received entry, when one waits for it.
    void processTemporaryNoteForNewEntry(const data::JournalEntryPtr& entry);

public Q_SLOTS:
    // A note typed during a call whose history entry exists already.
    void onSendTemporaryNoteForExistingEntry(
        const data::JournalEntryPtr& entry, const QString& eventName, const QString& text, int symbol);

Q_SIGNALS:
    void entryAdded(const data::JournalEntryPtr& entry, bool newEntry);
    void markHandled(const QString& record);
    // The details of an entry's voicemail arrived: the voicemail and file services wire it.
    void newVoicemailEntry(data::VoicemailEntry* entry);
    // A recorded file of an entry's call arrived with the entry's details: the file service wires
    // its play, stop, download and open requests.
    void newRecord(data::recording::Record* record);
    void journalModeChanged();
    // The history view opened another entry, or read the open one again: a freshly loaded
    // object each time (null when nothing is selected).
    void selectedEntryChanged(const data::JournalEntryPtr& entry);

private:
    enum class Request { Note, Label, RemoveLabel };
    void sendNote(const qv::proto::call::JournalNote& note, Request kind);
    // Marks the entry here and sends the mark (or keeps it for the next connection); false for a
    // name that no entry has or an entry that cannot be marked.
    bool setHandled(const QString& name, bool handled);
    void markHandledInChunks(QStringList names);
    void sendHandled(const QString& record, bool handled);
    void sendHandledAllBefore(const QString& record);
    void sendAnnotation(const qv::proto::call::JournalAnnotation& annotation);
    void flushPendingHandled();
    bool requestsGoOut() const;
    bool isWhatsappEntry(const QString& name) const;
    bool isAnnounced(const data::JournalEntryPtr& entry) const;

    QSharedPointer<store::JournalStore> m_store;
    QSharedPointer<store::WhatsappStore> m_whatsapp;
    QSharedPointer<store::NoteStore> m_notes;
    QSharedPointer<store::RosterStore> m_roster;
    QSharedPointer<ConnectionService> m_connection;
    QSharedPointer<EventService> m_events;
    QSharedPointer<ToastService> m_toasts;
    // Read marks waiting for the connection: record -> handled.
    QHash<QString, bool> m_pendingHandled;
    // The record of a mark for everything up to it that waits for the connection.
    QString m_pendingAllBefore;
    JournalMode m_mode = Calls;
    TemporaryNoteKeeper* m_noteKeeper = nullptr;
};

} // namespace service
