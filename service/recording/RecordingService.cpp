/*
 * Turns the record events of the server into RecordEvent objects on the matching call, and their
 * start and stop signals into monitor commands for that call's channel. Sending a command changes
 * no local state; the shown state follows from the next event. Separately, updateRecordings()
 * passes the entries found by a search to a Recordings object. init() must run first, since it
 * sets the call list and the connection.
 */
#include "service/recording/RecordingService.h"

#include "cmd/monitor/FindRecord.h"
#include "cmd/monitor/RecordEntry.h"
#include "cmd/monitor/RecordEvent.h"
#include "cmd/monitor/Start.h"
#include "cmd/monitor/Stop.h"
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/recording/RecordEvent.h"
#include "data/recording/Recordings.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcRecordingService, "service.RecordingService")

namespace service {

using data::call::Phonecall;
using data::recording::RecordEvent;

RecordingService::RecordingService(QObject* parent)
    : AbstractService(parent)
{ }

RecordingService::~RecordingService() = default;

void RecordingService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_connectionService->commandDispatcher.addListener<qv::cmd::monitor::RecordEvent>(
        [this](const qv::cmd::monitor::RecordEvent& event) { onCommand(event); });
    m_calls = account()->calls();
}

void RecordingService::stop() { }

void RecordingService::onCommand(const qv::cmd::monitor::RecordEvent& event)
{
    const data::call::PhonecallPtr call = m_calls->findPhonecall(event.phonecallId());
    if (!call) {
        qCWarning(lcRecordingService) << "Can't find phonecall for recordEvent" << event.eventId();
        return;
    }
    // A call holds its record events by rule id, so later events of a rule reuse the object and do
    // not connect its signals again.
    RecordEvent* recordEvent = call->findRecordEventById(event.ruleId());
    if (!recordEvent) {
        // The first event of a rule fixes its permission, and with it whether the user may start
        // and stop that rule's recording.
        recordEvent = new RecordEvent(call.data());
        recordEvent->setRuleId(event.ruleId());
        recordEvent->setEventPermission(event.permission());
        if (recordEvent->eventPermission() == RecordEvent::Allow) {
            // The lambdas hold a guarded pointer, which turns null when the call is destroyed;
            // startRecording() and stopRecording() accept null for that reason.
            const QPointer<Phonecall> guard(call.data());
            connect(recordEvent, &RecordEvent::doStart, call.data(),
                [this, guard] { startRecording(guard.data()); });
            connect(recordEvent, &RecordEvent::doStop, call.data(),
                [this, guard] { stopRecording(guard.data()); });
        }
    }
    // An event speaks for one party. In a call between the user "anna" and "ben", the identity
    // "ben" sets only the participant state. A participant missing from the roster has no username
    // to compare, so that state stays as it was.
    if (event.identity() == account()->username())
        recordEvent->setEventState(event.eventType());
    if (const QSharedPointer<data::Contact> participant = call->participant()) {
        const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(participant->name());
        if (item && event.identity() == item->username())
            recordEvent->setParticipantState(event.eventType());
    }
    call->addOrUpdateRecordEvent(recordEvent);
    Q_EMIT call->recordStateChanged();
}

void RecordingService::startRecording(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    // Relies on the state known locally, so a start is refused only after the call reports itself
    // as recording.
    if (phonecall->recording()) {
        qCWarning(lcRecordingService) << "Can't start recording because it's already started";
        return;
    }
    qCDebug(lcRecordingService) << "RecordingService::startRecording for phonecall:" << phonecall
                                << "called by" << sender();
    auto start = QSharedPointer<qv::cmd::monitor::Start>::create();
    // Read at the moment of the request, so it follows the device the call is on now.
    start->setChannel(phonecall->channelForCurrentDevice());
    m_connectionService->sendCommand(start, true);
}

void RecordingService::stopRecording(data::call::Phonecall* phonecall)
{
    if (!phonecall)
        return;
    if (!phonecall->recording()) {
        qCWarning(lcRecordingService) << "Can't stop recording because it's already stopped";
        return;
    }
    auto stop = QSharedPointer<qv::cmd::monitor::Stop>::create();
    stop->setChannel(phonecall->channelForCurrentDevice());
    m_connectionService->sendCommand(stop, true);
}

void RecordingService::updateRecordings(data::recording::Recordings* recordings)
{
    if (!recordings)
        return;
    auto* dispatcher = new IQDispatcher(m_connectionService, recordings);
    // The entries arrive after this method has returned, so the target is checked again for each
    // of them.
    const QPointer<data::recording::Recordings> guard(recordings);
    dispatcher->commandDispatcher.addListener<qv::cmd::monitor::RecordEntry>(
        [guard](const qv::cmd::monitor::RecordEntry& entry) {
            if (guard)
                guard->onCommand(entry);
        });
    auto find = QSharedPointer<qv::cmd::monitor::FindRecord>::create();
    find->setRecordId(recordings->id());
    dispatcher->sendCommand(find, false);
}

} // namespace service
