#pragma once

#include "event.pb.h"
#include "service/store/registry/AbstractService.h"

#include <QList>
#include <QSharedPointer>

namespace service {

class EventService;
class JournalService;
namespace store {
class JournalStore;
class NoteStore;
class WhatsappStore;
} // namespace store

// Applies what the PBX reports about existing history entries: the text and symbol of notes (the
// journal note events) and the read and unread marks (the journal annotation events), for calls and
// WhatsApp conversations alike. The label operations of the same note events are the journal
// service's.
class NoteService : public AbstractService
{
    Q_OBJECT

public:
    using EventList = QList<qv::proto::event::Event>;

    NoteService();
    ~NoteService() override;

    void init() override;

    void onJournalNoteEvents(const EventList& events);
    void onJournalAnnotationEvents(const EventList& events);

private:
    // Shows the applied changes once the client is up to date; the initial sync refreshes the lists
    // at its end.
    void refreshJournals();

    QSharedPointer<EventService> m_events;
    QSharedPointer<store::NoteStore> m_notes;
    QSharedPointer<store::WhatsappStore> m_whatsapp;
    QSharedPointer<store::JournalStore> m_journal;
    QSharedPointer<JournalService> m_journalService;
};

} // namespace service
