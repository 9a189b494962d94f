#pragma once

#include "event.pb.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QTimer>
#include <queue>

#include <functional>
#include <optional>

namespace service {

class ConnectionService;
class SettingsStore;
namespace store {
class RosterStore;
}

// The server's event stream. After each connection it asks for the events since the last cached
// one, works through them in batches (one per turn of the event loop, sized to take about 6 to
// 10 ms), hands each batch, grouped by payload kind, to the consumers that subscribed to the
// group, inside one database transaction together with the new last cached id, and reports the
// fast-forward point from which the client is up to date. Discard notices are collected into
// counters that the chat and journal stores use to delete old rows.
class EventService : public AbstractService
{
    Q_OBJECT

public:
    enum class GroupedPayload {
        Chat = 1,
        ParticipantAdded = 2,
        ParticipantUpdated = 3,
        ParticipantDeleted = 4,
        ContactDeleted = 5,
        ChatMarker = 6,
        Discard = 7,
        JournalEntry = 8,
        WhatsappEntry = 9,
        JournalAnnotation = 10,
        JournalNote = 11,
        TranscriptionRecord = 12,
        AgentAdded = 13,
        AgentDeleted = 14,
        ExtensionSwitchLog = 15,
        Other = 16,
    };
    Q_ENUM(GroupedPayload)

    enum class DiscardType {
        Chat = 1,
        Journal = 2,
    };
    Q_ENUM(DiscardType)

    using EventList = QList<qv::proto::event::Event>;

    // One subscription: the group and the consumer's callback.
    class ProtoEventHandler
    {
    public:
        ProtoEventHandler(const GroupedPayload& payload, std::function<void(EventList)> fnct);
        bool canHandle(GroupedPayload payload) const { return payload == m_payload; }
        // Throws std::bad_function_call for an empty callback.
        void invokeFnct(EventList events) const { m_fnct(std::move(events)); }

    private:
        GroupedPayload m_payload;
        std::function<void(EventList)> m_fnct;
    };

    static constexpr quint32 minBatchSize = 32;
    static constexpr quint32 maxBatchSize = 512;
    static constexpr quint32 maxSharedBatchSize = 8192;
    static constexpr qint64 turnBudgetMs = 40;

    EventService();
    ~EventService() override;

    void init() override;

    // The group of an event by its payload member; no payload counts as Other.
    static GroupedPayload groupOf(const qv::proto::event::Event& event);
    // The next batch size after a batch whose work took elapsedMs and whose commit took commitMs.
    // The work aims at 6 to 10 ms a turn, at most maxBatchSize events. A commit that waits for the
    // disk longer than that is shared by more events: the work may then take as long as the
    // commit, within 40 ms for the whole turn, and up to maxSharedBatchSize events.
    static quint32 adaptBatchSize(quint32 batchSize, qint64 elapsedMs, qint64 commitMs = 0);

    // Receives every batch's events of the group: member takes a const QList<Event>&. Consumers
    // subscribe from their init(); there is no unsubscribe.
    template<typename T, typename F>
    void subscribe(T* receiver, F member, const GroupedPayload& group)
    {
        m_handlers.append(
            ProtoEventHandler(group, [receiver, member](EventList events) { (receiver->*member)(events); }));
    }

    bool fastForwardEventReceived() const { return m_fastForward; }
    // How long after a batch that could not be stored its events are asked for again.
    void setRefetchDelay(int ms) { m_refetchTimer.setInterval(ms); }
    // How many times one event may fail to be stored before it is skipped.
    void setFailureLimit(int attempts) { m_failureLimit = attempts; }
    static constexpr int defaultFailureLimit = 3;
    bool refetchPending() const { return m_refetching; }
    bool processingEvents() const { return !m_pending.empty(); }
    quint32 batchSize() const { return m_batchSize; }

    void onMessage(qv::proto::event::EventsEvent events);
    void onMessage(const qv::proto::event::FastForwardEvent& event);
    void onMessage(const qv::proto::event::GetEventsResponse& response);

public Q_SLOTS:
    void getEvents();

Q_SIGNALS:
    void requestResync();
    void fastForwardEventReceivedChanged();
    void discardEventsReceived(const QHash<service::EventService::DiscardType, uint64_t>& discards);

private Q_SLOTS:
    void onDisconnected();

private:
    void scheduleProcessing();
    void processPendingEvents();
    void processBatch();
    void processIdle();
    // A batch whose transaction rolled back: its events and everything after it come again, one at
    // a time until the one that fails is found. One event that fails failureLimit times is skipped.
    void batchNotStored(const QString& firstId, quint32 events);
    void refetch();
    // Moves the stored position past an event that cannot be stored; false when that fails too.
    bool skipEvent(const QString& eventId);
    QString lastCached() const;

    QList<ProtoEventHandler> m_handlers;
    std::queue<qv::proto::event::Event> m_pending;
    std::optional<qv::proto::event::FastForwardEvent> m_heldFastForward;
    bool m_fastForward = false;
    // Set by the answer to this connection's fetch. Events pushed before it are left to the fetch,
    // which brings them again: taken early, they would move the fetch's starting point past the
    // events that were missed while offline.
    bool m_fetchAnswered = false;
    QHash<DiscardType, uint64_t> m_discards;
    quint32 m_batchSize = minBatchSize;
    quint64 m_serverLastKnown = 0;
    // Set from a resynchronisation request until the next fetch: the stream's rest is dropped.
    bool m_resyncRequested = false;
    // Set from a batch that was not stored until the fetch that brings it again.
    bool m_refetching = false;
    QTimer m_refetchTimer;
    QTimer m_processTimer;
    // The next batch waits for the store's checkpoint of a long log (StoreReader::holdsWriters).
    bool m_heldByStore = false;
    // After a failed batch, its events are taken one per batch, so that a failure names its event.
    quint32 m_singleSteps = 0;
    QString m_failingEvent;
    int m_failures = 0;
    int m_failureLimit = defaultFailureLimit;
    bool m_skipReported = false;

    QSharedPointer<store::RosterStore> m_rosterStore;
    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<SettingsStore> m_settings;
};

inline size_t qHash(EventService::DiscardType key, size_t seed = 0) noexcept
{
    return ::qHash(int(key), seed);
}

} // namespace service
