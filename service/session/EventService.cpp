#include "service/session/EventService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/roster/NameUtils.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/connection/TransportStateMachine.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreReader.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMap>
#include <QTimer>

#include <algorithm>

namespace service {

Q_LOGGING_CATEGORY(lcEvents, "ProtoEventHandler")

using qv::proto::event::Event;
using qv::proto::event::Payload;

EventService::ProtoEventHandler::ProtoEventHandler(
    const GroupedPayload& payload, std::function<void(EventList)> fnct)
    : m_payload(payload)
    , m_fnct(std::move(fnct))
{ }

namespace {

constexpr int kRefetchDelayMs = 5000;

} // namespace

EventService::EventService()
{
    // The next batch comes through the timers: chained as posted events, the batches kept the due
    // timers (animations, a frame timer) waiting for several batches at a time.
    m_processTimer.setSingleShot(true);
    m_processTimer.setInterval(0);
    connect(&m_processTimer, &QTimer::timeout, this, &EventService::processPendingEvents);
    m_refetchTimer.setSingleShot(true);
    m_refetchTimer.setInterval(kRefetchDelayMs);
    connect(&m_refetchTimer, &QTimer::timeout, this, [this] {
        const auto state = account()->connectionState().value();
        // Without a connection the next one fetches from the last stored event anyway.
        if (state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward)
            getEvents();
    });
}

EventService::~EventService() = default;

void EventService::init()
{
    AbstractService::init();
    m_rosterStore = getRegistry()->get<store::RosterStore>();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_settings = getRegistry()->get<SettingsStore>();
    connect(
        this, &EventService::requestResync, m_connectionService.data(), &ConnectionService::resynchronize);
    if (getRegistry()->has<TransportStateMachine>()) {
        TransportStateMachine* stateMachine = getRegistry()->get<TransportStateMachine>().data();
        connect(this, &EventService::fastForwardEventReceivedChanged, stateMachine, [this, stateMachine] {
            if (fastForwardEventReceived())
                emit stateMachine->enterFastForwardState();
        });
    }
    m_connectionService->messageListener.addListener<qv::proto::event::EventsEvent>(
        qv::proto::message::ServerMessage::kEventsEvent, this);
    m_connectionService->messageListener.addListener<qv::proto::event::FastForwardEvent>(
        qv::proto::message::ServerMessage::kFastForwardEvent, this);
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        switch (account()->connectionState().value()) {
        case data::Account::ConnectionConnecting:
        case data::Account::ConnectionLoss:
            m_fetchAnswered = false;
            break;
        case data::Account::ConnectionDisconnected:
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionFailedRateLimit:
            onDisconnected();
            break;
        default:
            break;
        }
    });
}

EventService::GroupedPayload EventService::groupOf(const Event& event)
{
    switch (event.payload().payload_case()) {
    case Payload::kChatTextMessage:
    case Payload::kChatDeletedMessage:
    case Payload::kChatReaction:
    case Payload::kAssetFileAsset:
    case Payload::kAssetFileAssetDeleted:
        return GroupedPayload::Chat;
    case Payload::kChatParticipantAdded:
        return GroupedPayload::ParticipantAdded;
    case Payload::kChatParticipantUpdated:
        return GroupedPayload::ParticipantUpdated;
    case Payload::kChatParticipantDeleted:
        return GroupedPayload::ParticipantDeleted;
    case Payload::kContactDeletedContact:
        return GroupedPayload::ContactDeleted;
    case Payload::kChatMessagesDisplayed:
    case Payload::kChatMessagesSeen:
        return GroupedPayload::ChatMarker;
    case Payload::kEventDiscard:
        return GroupedPayload::Discard;
    case Payload::kCallJournalEntry:
        return GroupedPayload::JournalEntry;
    case Payload::kWhatsappWhatsappEntry:
        return GroupedPayload::WhatsappEntry;
    case Payload::kCallJournalAnnotation:
        return GroupedPayload::JournalAnnotation;
    case Payload::kCallJournalNote:
        return GroupedPayload::JournalNote;
    case Payload::kCallTranscriptionRecord:
        return GroupedPayload::TranscriptionRecord;
    case Payload::kTeamAgentAdded:
        return GroupedPayload::AgentAdded;
    case Payload::kTeamAgentDeleted:
        return GroupedPayload::AgentDeleted;
    case Payload::kTelephonyExtensionSwitchLog:
        return GroupedPayload::ExtensionSwitchLog;
    default:
        return GroupedPayload::Other;
    }
}

quint32 EventService::adaptBatchSize(quint32 batchSize, qint64 elapsedMs, qint64 commitMs)
{
    const qint64 high = std::clamp<qint64>(commitMs, 10, std::max<qint64>(10, turnBudgetMs - commitMs));
    const qint64 low = high * 6 / 10;
    const quint32 ceiling = commitMs > 10 ? maxSharedBatchSize : maxBatchSize;
    if (elapsedMs > high) {
        const quint32 halved = quint32(batchSize * 0.5);
        return halved < minBatchSize + 1 ? minBatchSize : halved;
    }
    if (elapsedMs < low) {
        const quint32 grown = quint32(batchSize * 1.3);
        return grown >= ceiling ? ceiling : grown;
    }
    return std::min(batchSize, ceiling);
}

QString EventService::lastCached() const
{
    return m_settings->getValueAsString(keys::eventsEventLastCached, QStringLiteral("0"));
}

void EventService::getEvents()
{
    m_discards.clear();
    m_heldFastForward.reset();
    m_fastForward = false;
    m_fetchAnswered = false;
    m_pending = {};
    m_resyncRequested = false;
    m_refetching = false;
    m_refetchTimer.stop();

    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    const QString cached = lastCached();
    qCDebug(lcEvents).noquote() << "Sending getEventsRequest, lastCached:" << ("\"" + cached + "\"");
    qv::proto::message::ClientMessage message;
    message.mutable_geteventsrequest()->set_last_cached_event(cached.toStdString());
    dispatcher->messageListener.addListener<qv::proto::event::GetEventsResponse>(
        qv::proto::message::ServerMessage::kGetEventsResponse, this);
    dispatcher->sendMessage(message);
}

void EventService::onMessage(const qv::proto::event::GetEventsResponse& response)
{
    account()->setSyncPercentage(0);
    m_fetchAnswered = true;
    const quint64 cached = data::NameUtils::eventIdToNumber(lastCached());
    const QString lastKnown = QString::fromStdString(response.last_known_event());
    const std::optional<quint64> last = data::NameUtils::eventIdNumber(lastKnown);
    if (!last) {
        // Without a number the server's position is unknown: comparing it as 0 would wipe every
        // cache for a malformed answer. The events that follow are still taken.
        qCWarning(lcEvents).noquote()
            << "Protocol error: last known event" << ("\"" + lastKnown + "\"") << "has no event number";
        m_serverLastKnown = 0;
        return;
    }
    m_serverLastKnown = *last;
    if (*last < cached) {
        qCWarning(lcEvents) << "server id" << *last << "is lower than cached id" << cached
                            << ", resynchronize";
        // What the server sends after this answer belongs to the log being abandoned: its
        // fast-forward point would mark the emptied cache as up to date.
        m_resyncRequested = true;
        emit requestResync();
        return;
    }
    qCDebug(lcEvents) << "Need to synchronize approximately" << (*last - cached) << "events";
}

void EventService::onMessage(qv::proto::event::EventsEvent events)
{
    // While a batch waits to be fetched again, later events come again with it.
    if (m_resyncRequested || m_refetching)
        return;
    if (!m_fetchAnswered) {
        qCDebug(lcEvents) << "Events before the answer to the fetch are left to the fetch:"
                          << events.events_size();
        return;
    }
    const bool wasEmpty = m_pending.empty();
    for (Event& event : *events.mutable_events())
        m_pending.push(std::move(event));
    if (wasEmpty && !m_pending.empty())
        scheduleProcessing();
}

void EventService::onMessage(const qv::proto::event::FastForwardEvent& event)
{
    if (m_resyncRequested || m_refetching)
        return;
    if (!m_fastForward)
        m_heldFastForward = event;
    scheduleProcessing();
}

void EventService::scheduleProcessing()
{
    if (!m_processTimer.isActive() && !m_heldByStore)
        m_processTimer.start();
}

void EventService::processPendingEvents()
{
    if (m_pending.empty())
        processIdle();
    else
        processBatch();
}

void EventService::processBatch()
{
    QElapsedTimer elapsed;
    elapsed.start();

    QMap<GroupedPayload, EventList> groups;
    QString firstId;
    QString lastId;
    quint32 events = 0;
    const quint32 size = m_singleSteps > 0 ? 1 : m_batchSize;
    for (quint32 taken = 0; taken < size && !m_pending.empty(); ++taken) {
        Event event = std::move(m_pending.front());
        m_pending.pop();
        const GroupedPayload group = groupOf(event);
        if (group == GroupedPayload::Discard) {
            const auto& discard = event.payload().event_discard();
            std::optional<DiscardType> key;
            if (discard.type() == qv::proto::event::Discard::CHAT)
                key = DiscardType::Chat;
            else if (discard.type() == qv::proto::event::Discard::JOURNAL)
                key = DiscardType::Journal;
            if (key) {
                const quint64 n
                    = data::NameUtils::eventIdToNumber(QString::fromStdString(discard.last_deleted_event()));
                m_discards[*key] = std::max<quint64>(n, m_discards.value(*key, 0));
            }
            continue;
        }
        lastId = QString::fromStdString(event.name());
        if (firstId.isNull())
            firstId = lastId;
        ++events;
        groups[group].append(std::move(event));
    }

    // The position of the batch's last event relative to the server's last one. Without a known
    // server position there is nothing to relate to, and the progress stays as it was.
    if (lastId.isNull()) {
        account()->setSyncPercentage(0);
    } else if (m_serverLastKnown > 0) {
        const std::optional<quint64> number = data::NameUtils::eventIdNumber(lastId);
        if (!number)
            qCWarning(lcEvents).noquote()
                << "Protocol error: event" << ("\"" + lastId + "\"") << "has no event number";
        const quint64 percentage = number.value_or(0) * 100 / m_serverLastKnown;
        account()->setSyncPercentage(uint16_t(std::min<quint64>(percentage, 100)));
    }

    // The work and the commit are timed apart: a commit waits for the disk, not for the work.
    qint64 workMs = 0;
    const bool stored = m_rosterStore->withTransaction([&] {
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            for (const ProtoEventHandler& handler : std::as_const(m_handlers)) {
                if (handler.canHandle(it.key()))
                    handler.invokeFnct(it.value());
            }
        }
        if (!lastId.isNull())
            m_settings->setString(keys::eventsEventLastCached, lastId);
        workMs = elapsed.elapsed();
        return true;
    });
    const qint64 commitMs = elapsed.elapsed() - workMs;
    if (!stored) {
        batchNotStored(firstId, events);
        return;
    }

    if (m_singleSteps > 0) {
        --m_singleSteps;
        if (lastId == m_failingEvent) {
            m_failingEvent.clear();
            m_failures = 0;
        }
    } else {
        m_batchSize = adaptBatchSize(m_batchSize, workMs, commitMs);
    }
    // While the store copies a long log back, the next batch waits: begun after the copy, it
    // writes the log from its start again, and the log never grows to a size that a commit on this
    // thread would have to copy itself.
    if (store::StoreReader* reader = m_rosterStore->reader(); reader && reader->holdsWriters()) {
        m_heldByStore = true;
        reader->whenWritersMayGo(this, [this] {
            m_heldByStore = false;
            scheduleProcessing();
        });
        return;
    }
    scheduleProcessing();
}

void EventService::batchNotStored(const QString& firstId, quint32 events)
{
    if (events > 1) {
        // One of them fails: the next attempts take them one by one to find it.
        m_singleSteps = events;
    } else if (events == 1) {
        m_singleSteps = std::max<quint32>(m_singleSteps, 1);
        if (firstId == m_failingEvent) {
            ++m_failures;
        } else {
            m_failingEvent = firstId;
            m_failures = 1;
        }
        if (m_failures >= m_failureLimit && skipEvent(firstId)) {
            // The events after it are still queued.
            --m_singleSteps;
            m_failingEvent.clear();
            m_failures = 0;
            scheduleProcessing();
            return;
        }
    }
    refetch();
}

bool EventService::skipEvent(const QString& eventId)
{
    const bool skipped = m_rosterStore->withTransaction(
        [&] { return m_settings->setString(keys::eventsEventLastCached, eventId); });
    if (!skipped)
        return false;
    qCWarning(lcEvents).noquote() << "Event" << eventId << "could not be stored in" << m_failures
                                  << "attempts and is skipped";
    if (!m_skipReported && getRegistry()->has<ToastService>()) {
        m_skipReported = true;
        Q_EMIT getRegistry()->get<ToastService>()->warning(lcEvents(),
            tr("A change from the server could not be stored and was skipped. The history or a chat may "
               "miss it."));
    }
    return true;
}

void EventService::refetch()
{
    // The last cached event rolled back with the batch, so the fetch starts before it again.
    qCWarning(lcEvents).noquote() << "Event batch not stored, fetching it again from" << lastCached();
    m_pending = {};
    m_heldFastForward.reset();
    m_discards.clear();
    m_refetching = true;
    m_refetchTimer.start();
}

void EventService::processIdle()
{
    if (m_fastForward && !m_discards.isEmpty()) {
        emit discardEventsReceived(m_discards);
        m_discards.clear();
    }
    if (!m_heldFastForward)
        return;
    m_fastForward = true;
    account()->setSyncPercentage(100);
    const QString lastKnown = QString::fromStdString(m_heldFastForward->last_known_event());
    if (data::NameUtils::eventIdToNumber(lastCached()) < data::NameUtils::eventIdToNumber(lastKnown))
        m_settings->setString(keys::eventsEventLastCached, lastKnown);
    qCDebug(lcEvents) << "fastForwardEvent received";
    emit fastForwardEventReceivedChanged();
    m_heldFastForward.reset();
}

void EventService::onDisconnected()
{
    m_discards.clear();
    m_refetchTimer.stop();
    if (!m_fastForward)
        return;
    m_fastForward = false;
    emit fastForwardEventReceivedChanged();
}

} // namespace service
