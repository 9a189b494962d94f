#pragma once

#include "chat.pb.h"
#include "data/chat/ChatMessage.h"
#include "event.pb.h"
#include "message.pb.h"
#include "service/store/registry/AbstractService.h"
#include "util/file/FileTransferInfo.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

namespace service {

class ConnectionService;
class EventService;
class SettingsStore;
class ToastService;
namespace store {
class ChatMessageStore;
class RosterStore;
} // namespace store

// The result of ChatService::sendMessage.
enum class SendMessageStatus {
    Queued = 0, // stored as an offline row and handed to the queue
    WaitingForRoster = 1, // parked until the target is in the roster
    NotSent = 2, // empty target or body, or the store refused the row
};

// Carries chat between the server and the chat store. What the user sends is stored first (an
// offline row under a temporary name) and sent by the offline queue, one row per round trip,
// oldest first, whenever the connection allows; received events are written in batches and the
// open conversation is told what changed. Markers and typing notices go out as events.
class ChatService : public AbstractService
{
    Q_OBJECT

public:
    // After a request that got no answer the queue waits this long before it tries the row again.
    static constexpr int defaultQueueRetryMs = 5000;
    // A deletion or reaction that the server refuses is sent this often before it is given up.
    static constexpr int maxRefusals = 3;
    // The largest file that is sent.
    static constexpr qint64 maxFileSize = 104857600;

    ChatService();
    ~ChatService() override;

    void init() override;

    void setQueueRetryInterval(int ms) { m_queueRetry.setInterval(ms); }
    bool offlineSendInFlight() const { return m_offlineSendInFlight; }

    // The source name of outgoing events: the account, or its participant name in a group.
    QString createMessageSource(const QString& target) const;
    bool markConversationSeen(const QString& sender, const QString& receiver);
    void updateUnreadCounters();
    // After the server's events: the entries' last activities (in parts), then the notice of the
    // messages not displayed yet and the seen markers of conversations read offline.
    void updateRoster();

    void onMessage(const qv::proto::chat::TypingEvent& event);
    void onMessage(const qv::proto::event::PushEvent& event);

    QList<std::pair<QString, QString>> takePendingNonDurableMessages();
    QList<std::pair<QString, QString>> takePendingRosterMessages();

public Q_SLOTS:
    void onFastForwardReceived();
    void markAllDisplayed(const QString& participant);
    void markAllRead(const QString& participant);
    service::SendMessageStatus sendMessage(
        const QString& target, const QString& messageBody, const QString& durableKey = QString());
    void sendOldestOfflineChatMessage();
    bool onChatEvents(const QList<qv::proto::event::Event>& events);
    void retryPendingRosterMessages();
    void sendDeleteChatMessage(data::ChatMessage* chatMessage);
    // Deletes a file of the user: one on the server through an offline deletion row, one not
    // uploaded yet at once.
    void sendDeleteAsset(data::ChatMessage* chatMessage);
    void sendEmojiReaction(data::ChatMessage* chatMessage, const QString& emoji, bool remove);
    // Stores a copy of the file and an offline row for it; the queue uploads it.
    void sendFile(util::FileTransferInfo fileTransferInfo);
    void sendFiles(QList<util::FileTransferInfo> fileTransferInfos);

Q_SIGNALS:
    void autoClosedConversation();
    void messagesRefreshed();
    void finishedOfflineMessageTransmission();
    void pendingRosterMessageResolved(const QString& durableKey);
    // Upload progress (0 to 1) of the file row with that temporary event id.
    void fileAssetTransferProgressChanged(const QString& eventId, float progress);

private Q_SLOTS:
    void sendSeenMarkersForOfflineReadConversations();
    void onSendTypingEvent(const QString& name);
    void onRefreshMessages();
    void onChatMarkerEvent(const QList<qv::proto::event::Event>& events);
    void onParticipantDeleted(const QList<qv::proto::event::Event>& events);
    void onRestartRefreshTimer();
    void refreshAvailableChatMessages(
        bool newMessageReceived = true, const QStringList& expectedMsgs = {}, bool notify = true);

private:
    struct PendingRosterMessage
    {
        QString target;
        QString body;
        QString durableKey;
    };

    bool canSendRequests() const;
    bool live() const;
    void updateLastActivities(int update);
    void finishRosterUpdate();
    void dispatchMessage(const data::ChatMessagePtr& message);
    void dispatchDeleteChatMessage(const data::ChatMessagePtr& row);
    void dispatchDeleteAsset(const data::ChatMessagePtr& row);
    // The deletion of a text (type Message) or file (FileAsset) on the server: the item leaves the
    // chat at once, an offline row asks the server; an item of another type gets the toast.
    void queueDeletion(data::ChatMessage* chatMessage, data::ChatMessage::Type type);
    // A file that is not on the server yet: its upload stops, or its row and copy go.
    void deleteUnsentFile(data::ChatMessage* chatMessage);
    void dispatchEmojiReactionMessage(const data::ChatMessagePtr& row);
    void dispatchFile(const data::ChatMessagePtr& row);
    void uploadFile(const data::ChatMessagePtr& row, const QUrl& url);
    void onUploadFinished(const data::ChatMessagePtr& row, QNetworkReply* reply);
    // A file row that will not be sent: its row and the copy waiting for upload go.
    void dropFileRow(const data::ChatMessagePtr& row);
    // Deletes an offline row (of the offline kinds only) once it is finished with.
    void cleanupOfflineMessage(const data::ChatMessage* message);
    // A deletion or reaction that the server will not apply: the item it removed comes back, the
    // reaction it showed goes (or the one it removed comes back).
    void undoOfflineRow(const data::ChatMessagePtr& row);
    // A refusal of the server for a deletion or reaction row: the row is tried again, up to
    // maxRefusals times, then dropped with the toast and undone.
    void offlineRowRefused(const data::ChatMessagePtr& row, const QString& toast, const QString& tag);
    // Sends request for row through a dispatcher: onAnswer runs for the answer of that case,
    // onRefused for a failure answer; no answer at all holds the queue (offlineRowUnanswered).
    void dispatchRow(const data::ChatMessagePtr& row, qv::proto::message::ClientMessage& request,
        qv::proto::message::ServerMessage::MsgCase answerCase,
        std::function<void(const qv::proto::message::ServerMessage&)> onAnswer,
        std::function<void(const QString& reason)> onRefused);
    data::ChatMessagePtr buildOfflineRow(
        data::ChatMessage* item, data::ChatMessage::Type type, const QJsonObject& body);
    // One round trip of the queue ended with an answer of the server.
    void offlineRowAnswered();
    // The request of the row in flight got no answer (time-out or connection lost): the row stays,
    // the queue is held and tried again later, and a waiting event fetch goes on.
    void offlineRowUnanswered(quint64 round);
    // Stores the unconfirmed texts' names with that of the text whose request goes out now: should
    // the program end before its answer, the next start holds it until the server's events are in.
    void storeUnconfirmedTexts(const QString& sending);
    // The texts that the program's last run left unconfirmed, those of them still queued.
    void loadUnconfirmedTexts();
    QSharedPointer<data::Contact> resolveContact(
        const QString& name, QHash<QString, QSharedPointer<data::Contact>>& cache);

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<EventService> m_eventService;
    QSharedPointer<ToastService> m_toastService;
    QSharedPointer<store::ChatMessageStore> m_chatStore;
    QSharedPointer<store::RosterStore> m_rosterStore;
    QSharedPointer<SettingsStore> m_settings;
    QTimer m_typingTimer;
    QTimer m_refreshTimer;
    // The update after the server's events under way: its number and the last roster row read.
    int m_rosterUpdate = 0;
    // One more with every reading of the unread counters: a reading on the reading thread that
    // another one followed meanwhile is not applied.
    int m_unreadReading = 0;
    qint64 m_activityRow = 0;
    QTimer m_queueRetry;
    bool m_offlineSendInFlight = false;
    // One more with every request of the queue and every new connection: a request of an earlier
    // round that ends unanswered leaves the queue as it is.
    quint64 m_queueRound = 0;
    // The text row whose request is out; its echo (the server's event of it) may come before the
    // answer, or instead of an answer that got lost.
    data::ChatMessagePtr m_textInFlight;
    // The temporary names of the texts whose request got no answer, whether the connection was lost,
    // the request timed out or the program ended before the answer: the server may hold them
    // already. None of them is sent again before the server's events since then are in; its own
    // event among them takes the row's place. The names are stored with every text that goes out
    // (storeUnconfirmedTexts), so that the next start holds what this run left unconfirmed.
    QStringList m_unconfirmedTexts;
    // Whether the names stored by the program's last run were read (at the first connection).
    bool m_unconfirmedTextsLoaded = false;
    // Set while the events fetched for an unconfirmed text on a live connection are on their way.
    bool m_awaitingFetch = false;
    QList<PendingRosterMessage> m_pendingRosterMessages;
    QHash<QString, int> m_refusals; // temporary event id of a row to the server's refusals of it
    QSet<QString> m_deleteWhenSent; // texts and files deleted while their request was out
    QNetworkAccessManager* m_network = nullptr;
    QHash<QString, QPointer<QNetworkReply>> m_uploads; // temporary event id to its running upload
    QString m_fileInFlight; // temporary event id of the file row whose asset request is out
    QHash<QString, data::ChatMessagePtr> m_uploadRows; // the rows of the running uploads
    // Uploads whose file event the server sent before it answered the upload itself.
    QSet<QString> m_echoedUploads;
};

} // namespace service

Q_DECLARE_METATYPE(service::SendMessageStatus)
