#include "service/journal/JournalService.h"

#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "data/journal/JournalAnnotationListModel.h"
#include "data/label/LabelListModel.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamPresence.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "data/sqlmodel/SqlJournal.h"
#include "message.pb.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/journal/TemporaryNoteKeeper.h"
#include "service/session/EventService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/RosterStore.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace service {

Q_LOGGING_CATEGORY(lcJournalService, "service.JournalService")

namespace {

constexpr int kToastMs = 5000;
// From this many unread entries on, "mark all read" sends one mark for everything up to the newest.
constexpr int kHandledAllBeforeCount = 50;
// How many entries "mark all read" marks one by one in one turn of the event loop.
constexpr int kMarkChunkSize = 50;

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

JournalService::JournalService() = default;

JournalService::~JournalService() = default;

void JournalService::init()
{
    AbstractService::init();
    Registry* registry = getRegistry();
    m_store = registry->get<store::JournalStore>();
    if (registry->has<store::RosterStore>())
        m_roster = registry->get<store::RosterStore>();
    if (registry->has<store::WhatsappStore>())
        m_whatsapp = registry->get<store::WhatsappStore>();
    if (registry->has<store::NoteStore>())
        m_notes = registry->get<store::NoteStore>();
    if (registry->has<ConnectionService>())
        m_connection = registry->get<ConnectionService>();
    if (registry->has<ToastService>())
        m_toasts = registry->get<ToastService>();
    if (registry->has<EventService>()) {
        m_events = registry->get<EventService>();
        using Group = EventService::GroupedPayload;
        m_events->subscribe(this, &JournalService::onJournalEvents, Group::JournalEntry);
        m_events->subscribe(this, &JournalService::onJournalNoteEvents, Group::JournalNote);
        m_events->subscribe(this, &JournalService::onTranscriptionRecordEvents, Group::TranscriptionRecord);
        connect(m_events.data(), &EventService::discardEventsReceived, this,
            [this](const QHash<EventService::DiscardType, uint64_t>& discards) {
                const quint64 last = discards.value(EventService::DiscardType::Journal, 0);
                if (last != 0 && m_store->purgeMessages(last))
                    refreshJournal(false);
            });
        connect(m_events.data(), &EventService::fastForwardEventReceivedChanged, this, [this] {
            if (!m_events->fastForwardEventReceived())
                return;
            m_store->purgeOlderThanLimit();
            refreshJournal(false);
        });
    }
    if (data::Account* account = this->account()) {
        connect(account, &data::Account::connectionStateChanged, this, [this] {
            if (requestsGoOut())
                flushPendingHandled();
        });
        connect(account, &data::Account::storeStateChanged, this, [this] {
            if (this->account()->storeState() == data::Account::StoreReady)
                refreshJournal(false);
        });
        if (data::ui::SqlJournal* journal = account->journal()) {
            connect(journal, &data::ui::SqlJournal::resetQuery, this, [this, journal] {
                // Emptied at once, on the store's connection.
                if (m_store)
                    journal->setQuery(m_store->emptyQuery());
                else
                    journal->clear();
                if (m_mode == Calls)
                    journal->setQuery(m_store->selectQueryWithFilter(journal->filterOptions()));
                else if (m_mode == Messages && m_whatsapp)
                    journal->setQuery(m_whatsapp->selectQueryWithFilter(journal->filterOptions()));
            });
        }
    }
}

void JournalService::refreshJournal(bool resetUI)
{
    if (account() && account()->journal())
        account()->journal()->reset(resetUI);
}

void JournalService::setJournalMode(JournalMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT journalModeChanged();
    refreshJournal(true);
}

bool JournalService::isWhatsappEntry(const QString& name) const
{
    return m_whatsapp && !name.startsWith(QLatin1String("pcrs/"))
        && m_whatsapp->findWhatsappEntryByName(name);
}

void JournalService::onJournalEvents(const EventList& events)
{
    QList<data::JournalEntryPtr> entries;
    QStringList live;
    QList<QSharedPointer<data::RosterItem>> active;
    data::Account* account = this->account();
    const bool fastForward = m_events && m_events->fastForwardEventReceived();
    for (const qv::proto::event::Event& event : events) {
        if (!event.payload().has_call_journalentry())
            continue;
        const qv::proto::call::JournalEntry& payload = event.payload().call_journalentry();
        auto entry = data::JournalEntry::newShared();
        const QString source = str(event.source());
        const QString target = str(event.target());
        entry->setName(str(event.name()));
        entry->setSource(source);
        entry->setIsSystemCall(source == QLatin1String("extensions/unknown"));
        entry->setTarget(target);
        if (account && account->roster())
            entry->setTargetContact(
                account->roster()->findItemOrDefault(data::NameUtils::contactNameToName(target), QString()));
        const QString own = account ? account->name() : QString();
        entry->setCallCompletedElsewhere(
            data::NameUtils::lastNamePart(target) != data::NameUtils::lastNamePart(own)
            && payload.result() != 0 && payload.result() != 2 && payload.via() != 4);
        entry->setTime(QDateTime::fromSecsSinceEpoch(event.update_time().seconds()));
        entry->setTimeNanos(event.update_time().nanos());
        entry->setTimestamp(int(event.update_time().seconds()));
        entry->setDuration(int(payload.duration()));
        entry->setConnected(int(payload.connected()));
        entry->setDisplayName(str(payload.display_name()));
        entry->setNumber(str(payload.number()));
        entry->setPrefix(str(payload.prefix()));
        entry->setResult(payload.result());
        entry->setResultDetails(payload.resultdetails());
        entry->setVia(payload.via());
        entry->setViaDetails(payload.viadetails());
        entry->setRecordId(str(payload.recordid()));
        entry->setInbound(payload.inbound());
        entry->setVoicemailId(str(payload.voicemailid()));
        entry->setRecord(str(payload.record()));
        entry->setAnnotatable(payload.annotatable());
        entry->setTranscriptionMode(payload.transcriptionmode());
        for (const qv::proto::call::Label& label : payload.labels()) {
            entry->labelList()->addLabel(data::Label::newShared(str(label.name()), str(label.display_name()),
                str(label.value()), int(label.type()), label.visible()));
        }
        if (fastForward) {
            live << entry->name();
            // The caller of the user's own call was active just now; a team's calls don't count.
            if (account && account->roster() && data::NameUtils::contactNameToName(target) == own) {
                if (const auto caller = account->roster()->findItem(source))
                    active << caller;
            }
        }
        entries << entry;
    }
    if (entries.isEmpty())
        return;
    // A failed write fails the event service's batch transaction, so the batch is fetched again.
    if (!m_store->writeJournalEntries(entries)) {
        qCWarning(lcJournalService) << "Journal entries of the batch not stored";
        return;
    }
    if (account && !account->isSyncing())
        refreshJournal(false);
    // Once stored, so that the PBX's echo of the note finds its entry.
    for (const data::JournalEntryPtr& entry : std::as_const(entries))
        processTemporaryNoteForNewEntry(entry);
    if (fastForward) {
        if (m_roster)
            m_roster->updateLastActivities(active);
        for (const QString& name : std::as_const(live)) {
            const data::JournalEntryPtr entry = m_store->findJournalEntryByEventId(name);
            if (!entry) {
                qCDebug(lcJournalService) << "Could not find journal entry for event id" << name;
                continue;
            }
            if (!isAnnounced(entry))
                continue;
            Q_EMIT entryAdded(entry, true);
        }
    }
    if (account && !account->isSyncing() && account->conversation())
        account->conversation()->refreshMessages();
}

// A team's call is news only to an agent who is logged in to the team or paused in it; a team the
// roster doesn't know is announced all the same.
bool JournalService::isAnnounced(const data::JournalEntryPtr& entry) const
{
    data::Account* account = this->account();
    if (!entry->isTeamJournalEntry() || !account || !account->roster())
        return true;
    const auto team = account->roster()->findItem(entry->target()).dynamicCast<data::TeamEntry>();
    if (!team || !team->presencePtr())
        return true;
    const auto state = team->presencePtr()->agentState();
    return state != data::TeamPresence::AgentOffline && state != data::TeamPresence::AgentNotMember;
}

void JournalService::onJournalNoteEvents(const EventList& events)
{
    // The label operations of the notes; their text and symbol are the note service's. Per entry,
    // in arrival order: a label removed drops the same label set earlier in the batch, and removals
    // are written before additions, so the batch ends as its operations say.
    QStringList keys;
    QHash<QString, QList<data::LabelPtr>> added;
    QHash<QString, QStringList> removed;
    QHash<QString, QList<data::JournalAnnotationPtr>> annotations;
    data::Account* account = this->account();
    for (const qv::proto::event::Event& event : events) {
        if (!event.payload().has_call_journalnote())
            continue;
        const auto& note = event.payload().call_journalnote();
        if (note.label_operations().empty())
            continue;
        const QString key = str(note.event_name());
        if (!keys.contains(key))
            keys << key;
        const QString source = str(event.source());
        const QSharedPointer<data::Contact> author = account && account->roster()
            ? account->roster()->findItemOrDefault(data::NameUtils::contactNameToName(source), QString())
            : QSharedPointer<data::Contact>();
        const QString authorName = author ? author->fullName() : QString();
        const data::Label::Source origin
            = data::NameUtils::lastNamePart(source).contains(QLatin1String("aiagent-")) ? data::Label::Ai
                                                                                        : data::Label::User;
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(
            event.update_time().seconds() * 1000 + event.update_time().nanos() / 1000000);
        // Each change is a line of its own, named by its event (and its place in the event).
        const QString eventName = str(event.name());
        int index = 0;
        for (const qv::proto::call::LabelOp& op : note.label_operations()) {
            const QString displayName = str(op.display_name());
            QString text;
            if (op.type() == qv::proto::call::LabelOp::REMOVE) {
                text = tr("%1 removed the label %2").arg(authorName, displayName);
                QList<data::LabelPtr>& pending = added[key];
                pending.removeIf(
                    [&](const data::LabelPtr& label) { return label->displayName() == displayName; });
                removed[key] << displayName;
            } else {
                text = tr("%1 added the label %2").arg(authorName, displayName);
                added[key] << data::Label::newShared(displayName, str(op.value()), origin);
            }
            auto annotation = data::JournalAnnotation::newShared(author);
            annotation->setEventId(
                index == 0 ? eventName : QStringLiteral("%1/%2").arg(eventName).arg(index));
            ++index;
            annotation->setTime(time);
            annotation->setText(text);
            annotations[key] << annotation;
        }
    }
    if (keys.isEmpty())
        return;
    for (const QString& key : std::as_const(keys)) {
        if (removed.contains(key))
            m_store->removeLabelsByEventId(key, removed.value(key));
        if (added.contains(key))
            m_store->updateLabelsByEventId(key, added.value(key));
        if (m_notes && annotations.contains(key)) {
            bool isWhatsapp = false;
            m_notes->updateAnnotationsBySelector(key, annotations.value(key), isWhatsapp);
        }
    }
    if (!account || account->connectionState() != data::Account::ConnectionSyncing)
        refreshJournal(false);
}

void JournalService::onTranscriptionRecordEvents(const EventList& events)
{
    using Annotation = data::JournalAnnotation;
    bool any = false;
    for (const qv::proto::event::Event& event : events) {
        if (!event.payload().has_call_transcriptionrecord())
            continue;
        any = true;
        const auto& record = event.payload().call_transcriptionrecord();
        const QString recordName = str(record.record());
        QString text = str(record.transcription());
        Annotation::TranscriptionResult result = Annotation::ResultSuccess;
        if (record.transcription_outcome() != qv::proto::call::TranscriptionRecord::OUTCOME_COMPLETED) {
            text = tr("Transcription failed");
            result = Annotation::ResultFailure;
        } else if (text.isEmpty()) {
            text = tr("Transcription is empty");
            result = Annotation::ResultNone;
        }
        // An AI agent signs its own transcriptions; the PBX's are the system's.
        const QString target = str(event.target());
        const QString author = target.contains(QLatin1String("aiagents/aiagent-"))
            ? data::NameUtils::contactNameToName(target)
            : QStringLiteral("quvera/system");
        const qint64 msecs = event.update_time().seconds() * 1000 + event.update_time().nanos() / 1000000;
        const data::JournalEntryPtr entry = m_store->findJournalEntryByRecord(recordName);
        Annotation::TranscriptionType type = Annotation::NotSet;
        if (entry && !entry->voicemailId().isEmpty())
            type = Annotation::Voicemail;
        else if (entry && !entry->recordId().isEmpty())
            type = Annotation::Recording;
        m_store->updateTranscriptionByRecord(
            recordName, author, text, int(result), record.segment_index(), msecs, int(type));
    }
    data::Account* account = this->account();
    if (any && (!account || !account->isSyncing()))
        refreshJournal(false);
}

void JournalService::sendJournalNote(const QString& eventName, const QString& text, int symbol)
{
    qv::proto::call::JournalNote note;
    note.set_event_name(eventName.toStdString());
    note.mutable_message()->set_message(text.toStdString());
    // The record's own symbols (a recording, a WhatsApp message) have no number on the wire.
    const bool wire = symbol >= data::JournalAnnotation::Note && symbol <= data::JournalAnnotation::CheckMark;
    note.set_symbol(qv::proto::call::JournalNote::Symbol(wire ? symbol : 0));
    sendNote(note, Request::Note);
}

void JournalService::sendJournalLabel(
    const QString& eventId, const QString& displayName, const QString& value)
{
    if (eventId.isEmpty()) {
        qCDebug(lcJournalService) << "No eventId given to send/remove journal label";
        return;
    }
    qv::proto::call::JournalNote note;
    note.set_event_name(eventId.toStdString());
    auto* op = note.add_label_operations();
    op->set_type(value.isEmpty() ? qv::proto::call::LabelOp::REMOVE : qv::proto::call::LabelOp::SET);
    op->set_display_name(displayName.toStdString());
    op->set_value(value.toStdString());
    sendNote(note, value.isEmpty() ? Request::RemoveLabel : Request::Label);
}

void JournalService::removeJournalLabel(const QString& eventId, const QString& displayName)
{
    if (eventId.isEmpty()) {
        qCDebug(lcJournalService) << "No eventId given to remove journal label";
        return;
    }
    qv::proto::call::JournalNote note;
    note.set_event_name(eventId.toStdString());
    auto* op = note.add_label_operations();
    op->set_type(qv::proto::call::LabelOp::REMOVE);
    op->set_display_name(displayName.toStdString());
    sendNote(note, Request::RemoveLabel);
}

void JournalService::sendNote(const qv::proto::call::JournalNote& note, Request kind)
{
    if (!m_connection)
        return;
    using Response = qv::proto::call::CreateJournalNoteResponse;
    auto* dispatcher = new ServerMessageDispatcher(m_connection, this);
    dispatcher->messageListener.addListener<Response>(
        qv::proto::message::ServerMessage::kCreateJournalNoteResponse,
        [this, kind](const Response& response) {
            QString text;
            switch (response.outcome()) {
            case Response::OUTCOME_PERMISSIONS:
                text = kind == Request::Note ? tr("You have insufficient permissions to create journal "
                                                  "notes, please contact your admin.")
                    : kind == Request::Label ? tr("You have insufficient permissions to create journal "
                                                  "label, please contact your admin.")
                                             : tr("You have insufficient permissions to create journal "
                                                  "labels, please contact your admin.");
                break;
            case Response::OUTCOME_NOTFOUND:
                text = kind == Request::Note ? tr("Journal entry not found, can not create journal note.")
                    : kind == Request::Label ? tr("Journal entry not found, can not create journal label.")
                                             : tr("Journal entry not found, can not remove journal label.");
                break;
            case Response::OUTCOME_LABEL_NOTFOUND:
                if (kind != Request::Note)
                    text = tr("Label not found serverside, please contact your admin.");
                break;
            case Response::OUTCOME_ERROR:
                text = kind == Request::Note ? tr("Something went wrong creating the journal note.")
                    : kind == Request::Label ? tr("Something went wrong creating the journal label.")
                                             : tr("Something went wrong removing the journal label.");
                break;
            default:
                break;
            }
            if (!text.isEmpty() && m_toasts)
                Q_EMIT m_toasts->warning(lcJournalService(), text, QString(), kToastMs);
        });
    qv::proto::message::ClientMessage request;
    *request.mutable_createjournalnoterequest()->mutable_note() = note;
    dispatcher->sendMessage(request);
}

bool JournalService::requestsGoOut() const
{
    if (!account())
        return false;
    // In the loss state the connection is gone: a request would be refused as offline.
    const int state = account()->connectionStateValue();
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward;
}

void JournalService::onToggleHandled(const QString& name, bool handled)
{
    if (setHandled(name, handled))
        refreshJournal(false);
}

bool JournalService::setHandled(const QString& name, bool handled)
{
    // A call goes out by its record, a WhatsApp entry by its name.
    QString record;
    if (const data::JournalEntryPtr entry = m_store->findJournalEntryByEventId(name)) {
        if (!entry->annotatable()) {
            qCDebug(lcJournalService)
                << "Journal entry is not annotatable, cannot mark/unmark as read/unread.";
            return false;
        }
        record = entry->record();
    } else if (isWhatsappEntry(name)) {
        record = name;
    } else {
        qCDebug(lcJournalService)
            << "Could not find a journal/whatsapp entry, cannot mark/unmark as read/unread.";
        return false;
    }
    const int value = handled ? int(QDateTime::currentSecsSinceEpoch()) : 0;
    if (handled)
        Q_EMIT markHandled(name);
    // Journal rows only: a WhatsApp entry's stored flag follows with the PBX's annotation event.
    m_store->updateHandledByEventId(name, value);
    if (requestsGoOut())
        sendHandled(record, handled);
    else
        m_pendingHandled.insert(record, handled);
    return true;
}

void JournalService::sendHandled(const QString& record, bool handled)
{
    qv::proto::call::JournalAnnotation annotation;
    annotation.set_record(record.toStdString());
    annotation.set_handled(handled);
    annotation.set_handled_type(
        handled ? qv::proto::call::JournalAnnotation::HANDLED : qv::proto::call::JournalAnnotation::UNREAD);
    sendAnnotation(annotation);
}

void JournalService::sendAnnotation(const qv::proto::call::JournalAnnotation& annotation)
{
    if (!m_connection)
        return;
    auto* dispatcher = new ServerMessageDispatcher(m_connection, this);
    dispatcher->messageListener.addListener<qv::proto::call::UpdateJournalAnnotationResponse>(
        qv::proto::message::ServerMessage::kUpdateJournalAnnotationResponse,
        [](const qv::proto::call::UpdateJournalAnnotationResponse&) {});
    // A mark refused as offline waits for the next connection, unless a newer one for the same
    // entry waits already.
    connect(
        dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, annotation](QString, int code) {
            if (code != util::AbstractDispatcher::OfflineCode)
                return;
            const QString record = str(annotation.record());
            if (annotation.handled_type() == qv::proto::call::JournalAnnotation::HANDLED_ALL_BEFORE)
                m_pendingAllBefore = record;
            else if (!m_pendingHandled.contains(record))
                m_pendingHandled.insert(record,
                    annotation.handled_type() == qv::proto::call::JournalAnnotation::HANDLED
                        || annotation.handled());
        });
    qv::proto::message::ClientMessage request;
    *request.mutable_updatejournalannotationrequest()->mutable_annotation() = annotation;
    dispatcher->sendMessage(request);
}

void JournalService::flushPendingHandled()
{
    const QHash<QString, bool> pending = std::exchange(m_pendingHandled, {});
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        sendHandled(it.key(), it.value());
    if (const QString allBefore = std::exchange(m_pendingAllBefore, {}); !allBefore.isEmpty())
        sendHandledAllBefore(allBefore);
}

void JournalService::markAllHandled(const AbstractFilterOptions& options)
{
    QStringList names;
    if (m_mode == Calls)
        names = m_store->findAllUnhandled(options);
    else if (m_mode == Messages && m_whatsapp)
        names = m_whatsapp->findAllUnhandled(QString(), QString());
    if (names.isEmpty()) {
        qCDebug(lcJournalService) << "Did not find unread entries, return";
        return;
    }
    // The PBX's mark for everything up to an entry reaches the user's whole history: only the own
    // call list that shows all of it may use it. Any other list marks the entries it shows.
    const bool wholeHistory
        = m_mode == Calls && options.showsEverything() && m_store->selectedPredicate().isEmpty();
    if (wholeHistory && names.size() >= kHandledAllBeforeCount) {
        if (requestsGoOut())
            sendHandledAllBefore(m_store->lastRecord());
        else
            m_pendingAllBefore = m_store->lastRecord();
        return;
    }
    markHandledInChunks(names);
}

void JournalService::markHandledInChunks(QStringList names)
{
    const QStringList chunk = names.mid(0, kMarkChunkSize);
    names.remove(0, chunk.size());
    for (const QString& name : chunk)
        setHandled(name, true);
    refreshJournal(false);
    // The rest follows in later turns of the event loop, so that the view stays responsive.
    if (!names.isEmpty())
        QTimer::singleShot(0, this, [this, names] { markHandledInChunks(names); });
}

void JournalService::processTemporaryNoteForNewEntry(const data::JournalEntryPtr& entry)
{
    if (!entry || entry->record().isEmpty() || !m_noteKeeper)
        return;
    const data::TemporaryCallNote note = m_noteKeeper->getTemporaryNoteForEntry(entry);
    // The record names the chain whole: "pcrs/<chain>/<hop>".
    if (note.callChainId.isEmpty() || data::NameUtils::recordToChainId(entry->record()) != note.callChainId) {
        qCDebug(lcJournalService) << "No matching temporary note found";
        return;
    }
    sendJournalNote(entry->name(), note.text, note.symbol);
    m_noteKeeper->clearTemporaryNote(note.phoneNumber);
}

void JournalService::onSendTemporaryNoteForExistingEntry(
    const data::JournalEntryPtr& entry, const QString& eventName, const QString& text, int symbol)
{
    if (eventName.isEmpty() || text.isEmpty()) {
        qCWarning(lcJournalService) << "Cannot send temporary note: eventName or text is empty";
        return;
    }
    if (!entry)
        return;
    // Always a note of its own at the PBX, also when the entry holds one of the user's notes: the
    // PBX keeps notes as a list and reports each one back, so a note changed only here would
    // never reach it and be gone at the next synchronisation.
    sendJournalNote(eventName, text, symbol);
    refreshJournal(true);
}

void JournalService::sendHandledAllBefore(const QString& record)
{
    qv::proto::call::JournalAnnotation annotation;
    annotation.set_record(record.toStdString());
    annotation.set_handled_type(qv::proto::call::JournalAnnotation::HANDLED_ALL_BEFORE);
    sendAnnotation(annotation);
}

} // namespace service
