#pragma once

#include "event.pb.h"
#include "service/registry/AbstractService.h"

#include <QSharedPointer>

namespace service {

class ConnectionService;
class SettingsStore;

// The server's event stream: fetches the events since the last cached one and reports the
// fast-forward point, from which the client is up to date.
// Stand-in until the event stream lands: it fetches when the chat service has sent its offline
// queue, remembers the last event id, asks for a resynchronisation when the server's log lies
// behind the cache, and reports the fast-forward point. The events reach no consumer yet.
class EventService : public AbstractService
{
    Q_OBJECT

public:
    EventService();
    ~EventService() override;

    void init() override;

    bool fastForwardEventReceived() const { return m_fastForward; }
    bool processingEvents() const { return false; }

    void onMessage(const qv::proto::event::GetEventsResponse& response);
    void onMessage(const qv::proto::event::EventsEvent& events);
    void onMessage(const qv::proto::event::FastForwardEvent& event);

public Q_SLOTS:
    void getEvents();

Q_SIGNALS:
    void requestResync();
    void fastForwardEventReceivedChanged();

private:
    void onDisconnected();
    void storeLastCached(const std::string& eventId);

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<SettingsStore> m_settings;
    bool m_fastForward = false;
};

} // namespace service
