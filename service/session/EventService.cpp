#include "service/session/EventService.h"

#include "data/Account.h"
#include "service/chat/ChatService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/registry/Registry.h"
#include "service/settings/SettingsKeys.h"
#include "service/store/SettingsStore.h"

#include <QLoggingCategory>

namespace service {

Q_LOGGING_CATEGORY(lcEvents, "service.EventService")

namespace {

// The event number of an event id: the unsigned decimal after its last "-", else 0.
quint64 eventNumber(const QString& eventId)
{
    const qsizetype dash = eventId.lastIndexOf(QLatin1Char('-'));
    if (dash < 1)
        return 0;
    bool ok = false;
    const quint64 number = eventId.mid(dash + 1).toULongLong(&ok, 10);
    return ok ? number : 0;
}

} // namespace

EventService::EventService() = default;

EventService::~EventService() = default;

void EventService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    if (getRegistry()->has<SettingsStore>())
        m_settings = getRegistry()->get<SettingsStore>();
    if (getRegistry()->has<ChatService>()) {
        connect(getRegistry()->get<ChatService>().data(), &ChatService::finishedOfflineMessageTransmission, this,
            &EventService::getEvents);
    }
    m_connectionService->messageListener.addListener<qv::proto::event::EventsEvent>(
        qv::proto::message::ServerMessage::kEventsEvent, this);
    m_connectionService->messageListener.addListener<qv::proto::event::FastForwardEvent>(
        qv::proto::message::ServerMessage::kFastForwardEvent, this);
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        switch (account()->connectionState().value()) {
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

void EventService::getEvents()
{
    m_fastForward = false;
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    const QString lastCached = m_settings ? m_settings->getValueAsString(keys::eventsEventLastCached, QStringLiteral("0"))
                                          : QStringLiteral("0");
    qCDebug(lcEvents).noquote() << "Sending getEventsRequest, lastCached: \"" + lastCached + "\"";
    qv::proto::message::ClientMessage message;
    message.mutable_geteventsrequest()->set_last_cached_event(lastCached.toStdString());
    dispatcher->messageListener.addListener<qv::proto::event::GetEventsResponse>(
        qv::proto::message::ServerMessage::kGetEventsResponse, this);
    dispatcher->sendMessage(message);
}

void EventService::onMessage(const qv::proto::event::GetEventsResponse& response)
{
    account()->setSyncPercentage(0);
    const quint64 cached = eventNumber(
        m_settings ? m_settings->getValueAsString(keys::eventsEventLastCached, QStringLiteral("0")) : QString());
    const quint64 last = eventNumber(QString::fromStdString(response.last_known_event()));
    if (last < cached) {
        qCWarning(lcEvents) << "server id" << last << "is lower than cached id" << cached << ", resynchronize";
        emit requestResync();
        return;
    }
    qCDebug(lcEvents) << "Need to synchronize approximately" << (last - cached) << "events";
}

void EventService::onMessage(const qv::proto::event::EventsEvent& events)
{
    if (events.events_size() > 0)
        storeLastCached(events.events(events.events_size() - 1).name());
}

void EventService::onMessage(const qv::proto::event::FastForwardEvent& event)
{
    if (m_fastForward)
        return;
    storeLastCached(event.last_known_event());
    account()->setSyncPercentage(100);
    m_fastForward = true;
    qCDebug(lcEvents) << "fastForwardEvent received";
    emit fastForwardEventReceivedChanged();
}

void EventService::storeLastCached(const std::string& eventId)
{
    if (!m_settings)
        return;
    const QString id = QString::fromStdString(eventId);
    const quint64 cached = eventNumber(
        m_settings->getValueAsString(keys::eventsEventLastCached, QStringLiteral("0")));
    if (eventNumber(id) > cached)
        m_settings->setString(keys::eventsEventLastCached, id);
}

void EventService::onDisconnected()
{
    if (!m_fastForward)
        return;
    m_fastForward = false;
    emit fastForwardEventReceivedChanged();
}

} // namespace service
