/*
 * Writes the server's chat events to the message store and sends what the user does, with the
 * store as the queue between the two. A text, file, deletion or reaction becomes a row;
 * sendOldestOfflineChatMessage() dispatches the oldest one by its type, and m_offlineSendInFlight
 * holds back the rest until that row is settled. A text whose answer was lost is held in
 * m_unconfirmedTexts until the server's events show whether it was taken. Incoming batches pass
 * through onChatEvents(), which refreshes the open chat and the counters only while live() holds.
 * init() must run before the other methods.
 */
#include "service/chat/ChatService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Conversation.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/Contact.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "message.pb.h"
#include "service/chat/ServerHttpsUrl.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/contact/ContactService.h"
#include "service/session/EventService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "util/LaterTurn.h"
#include "util/file/FileUtil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSqlQuery>
#include <QUuid>

namespace service {

Q_LOGGING_CATEGORY(lcChatService, "service.ChatService")

namespace {

using data::ChatMessage;
using data::NameUtils;
using qv::proto::event::Event;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

constexpr int kToastMs = 5000;
// Every typing event for the open chat restarts this wait, so the names vanish 10 seconds after
// the last event, not after the first.
constexpr int kTypingClearMs = 10000;
// Refresh requests that follow each other within this time collapse into one reading of the chat,
// because every start() of the single-shot timer begins the wait anew.
constexpr int kRefreshMs = 50;
// The entries' last activities after the server's events: parts of this many rows, as many in one
// turn of the event loop as fit in the budget.
constexpr int kActivityPartRows = 100;
constexpr int kActivityBudgetMs = 8;

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

// Names a row that the server does not know yet. The name is unique per row, so the sets and maps
// for requests on their way can use it as their key. sendFile() builds the same form itself,
// because there the UUID also names the copy on disk.
QString temporaryEventId()
{
    return QStringLiteral("tmp/message-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

} // namespace

ChatService::ChatService()
{
    // While this timer runs, sendOldestOfflineChatMessage() returns at once, so a new row does not
    // cut the pause short. The pause ends with the time-out, or with a new connection, which stops
    // the timer.
    m_queueRetry.setSingleShot(true);
    m_queueRetry.setInterval(defaultQueueRetryMs);
    connect(&m_queueRetry, &QTimer::timeout, this, &ChatService::sendOldestOfflineChatMessage);
}

ChatService::~ChatService() = default;

// The connection and event services are fetched without a check and must be registered. The toast,
// message, roster and settings stores are optional, hence the null tests before their use
// elsewhere. Without a message store no events are subscribed and sendMessage() returns NotSent.
void ChatService::init()
{
    AbstractService::init();
    Registry* registry = getRegistry();
    m_network = new QNetworkAccessManager(this);
    m_connectionService = registry->get<ConnectionService>();
    m_eventService = registry->get<EventService>();
    // The event stream waits until the texts written offline have gone out.
    if (account()->environment()->isDesktop()) {
        // With this connection the signal is what starts the event fetch. Every way in which the
        // queue comes to rest while the state is ConnectionSyncing therefore has to emit it, or
        // the client would stay without the server's events.
        connect(this, &ChatService::finishedOfflineMessageTransmission, m_eventService.data(),
            &EventService::getEvents);
    }
    if (registry->has<ToastService>())
        m_toastService = registry->get<ToastService>();
    if (registry->has<store::ChatMessageStore>()) {
        m_chatStore = registry->get<store::ChatMessageStore>();
        // The open chat's list is emptied on the store's connection, as its queries run there.
        if (data::Account* account = this->account()) {
            account->conversation()->messageModel()->setEmptyQuery(
                [chatStore = QPointer<store::ChatMessageStore>(m_chatStore.data())] {
                    // The model may outlive the store; the weak pointer then yields an invalid
                    // query instead of a call on a deleted object.
                    return chatStore ? chatStore->emptyQuery() : QSqlQuery(static_cast<QSqlResult*>(nullptr));
                });
        }
    }
    if (registry->has<store::RosterStore>())
        m_rosterStore = registry->get<store::RosterStore>();
    if (registry->has<SettingsStore>())
        m_settings = registry->get<SettingsStore>();

    if (registry->has<ContactService>()) {
        // The roster is complete: messages parked for names it lacked go out, and the queue starts.
        const auto contacts = registry->get<ContactService>();
        // The parked messages go first, so that they are rows by the time the queue is looked at.
        // The second call is needed even with nothing parked: rows of an earlier run may be
        // waiting, and an empty queue has to report that it is finished.
        connect(contacts.data(), &ContactService::contactsInitialized, this, [this] {
            retryPendingRosterMessages();
            sendOldestOfflineChatMessage();
        });
        connect(contacts.data(), &ContactService::contactsUpdated, this,
            &ChatService::retryPendingRosterMessages);
    }

    data::Conversation* conversation = account()->conversation();
    // Ends the wait that offlineRowUnanswered() begins when it asks for a fetch on a live
    // connection. The connection state need not change in that case, so the handler of
    // connectionStateChanged further down would not notice the end of the fetch. The flag keeps
    // other changes of the fast-forward property from clearing the held texts.
    connect(m_eventService.data(), &EventService::fastForwardEventReceivedChanged, this, [this] {
        if (!m_awaitingFetch || !m_eventService->fastForwardEventReceived())
            return;
        m_awaitingFetch = false;
        onFastForwardReceived();
    });
    // The handlers subscribed here work on the store, some of them without testing the pointer, so
    // they are connected only when it exists.
    if (m_chatStore) {
        using Group = EventService::GroupedPayload;
        m_eventService->subscribe(this, &ChatService::onChatEvents, Group::Chat);
        m_eventService->subscribe(this, &ChatService::onChatMarkerEvent, Group::ChatMarker);
        // The removal of a participant has two receivers: this service closes the chat if the
        // account itself was removed, and the store gets the same events through its own
        // subscription below.
        m_eventService->subscribe(this, &ChatService::onParticipantDeleted, Group::ParticipantDeleted);
        store::ChatMessageStore* chatStore = m_chatStore.data();
        m_eventService->subscribe(chatStore, &store::ChatMessageStore::onChatEvents, Group::ParticipantAdded);
        m_eventService->subscribe(
            chatStore, &store::ChatMessageStore::onChatEvents, Group::ParticipantDeleted);
        connect(m_eventService.data(), &EventService::discardEventsReceived, chatStore,
            [chatStore](const QHash<EventService::DiscardType, uint64_t>& discards) {
                // A missing entry for chats reads as 0, which purges nothing; any other value is
                // handed on as the last discarded event.
                const uint64_t last = discards.value(EventService::DiscardType::Chat, 0);
                if (last != 0)
                    chatStore->purgeMessages(last);
            });
        m_connectionService->messageListener.addListener<qv::proto::chat::TypingEvent>(
            ServerMessage::kTypingEvent, this);
        m_connectionService->messageListener.addListener<qv::proto::event::PushEvent>(
            ServerMessage::kPushEvent, this);
    }

    m_typingTimer.setSingleShot(true);
    m_typingTimer.setInterval(kTypingClearMs);
    connect(&m_typingTimer, &QTimer::timeout, conversation, &data::Conversation::clearTypingParticipants);
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ChatService::onRefreshMessages);

    connect(conversation, &data::Conversation::doRefreshMessages, this, &ChatService::onRestartRefreshTimer);
    connect(conversation, &data::Conversation::doSendMessage, this,
        [this](const QString& name, const QString& text) { sendMessage(name, text); });
    connect(conversation, &data::Conversation::doMarkAllRead, this, &ChatService::markAllRead);
    connect(conversation, &data::Conversation::doMarkAllDisplayed, this, &ChatService::markAllDisplayed);
    connect(conversation, &data::Conversation::doSendTypingEvent, this, &ChatService::onSendTypingEvent);

    // This handler is queued and the next one is direct, so the bookkeeping below has run before
    // this one acts. It reads the state again when it runs: if the connection has moved on from
    // fast-forward by then, nothing happens.
    connect(
        account(), &data::Account::connectionStateChanged, this,
        [this] {
            if (account()->connectionState().value() == data::Account::ConnectionFastForward)
                onFastForwardReceived();
        },
        Qt::QueuedConnection);
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        switch (account()->connectionState().value()) {
        case data::Account::ConnectionConnecting:
            // A new round makes the requests of the previous connection stale. A request sent in
            // round 4 carries that number; after this line the round is 5, so its late failure is
            // ignored by offlineRowUnanswered() and cannot release or hold a row of the new
            // connection.
            ++m_queueRound;
            m_offlineSendInFlight = false;
            m_awaitingFetch = false;
            // Nobody knows whether the server took this text before the connection went. It is
            // noted as unconfirmed before the pointer is cleared, otherwise the queue would send
            // it again at once and the other party might get it twice.
            if (m_textInFlight && !m_unconfirmedTexts.contains(m_textInFlight->eventId()))
                m_unconfirmedTexts.append(m_textInFlight->eventId());
            m_textInFlight.reset();
            loadUnconfirmedTexts();
            m_fileInFlight.clear();
            // The pause belonged to the old connection. Left running, it would make the first call
            // of the queue after the connect return without sending or reporting the end of the
            // queue.
            m_queueRetry.stop();
            break;
        case data::Account::ConnectionSyncing:
            // The rows written while offline go out first; the event fetch follows once none is
            // left. With a contact service that starts once the contacts are in.
            if (getRegistry()->has<ContactService>())
                break;
            // Queued, so that the queue starts after the other direct receivers of this state
            // change have run.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    retryPendingRosterMessages();
                    sendOldestOfflineChatMessage();
                },
                Qt::QueuedConnection);
            break;
        default:
            break;
        }
    });
}

// ConnectionLoss counts as able to send. A request made in that state may stay without an answer,
// which is the case that offlineRowUnanswered() handles by keeping the row.
bool ChatService::canSendRequests() const
{
    switch (account()->connectionState().value()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionLoss:
        return true;
    default:
        return false;
    }
}

// False until the event service has reached the fast-forward point. While old events are being
// caught up the batches are only stored; the chat, the activities and the counters are then
// brought up to date once by updateRoster() instead of once per batch.
bool ChatService::live() const
{
    return m_eventService && m_eventService->fastForwardEventReceived();
}

// In a group the account speaks as a participant of that group, in a direct chat under its plain
// name.
QString ChatService::createMessageSource(const QString& target) const
{
    if (NameUtils::isGroupName(target))
        return NameUtils::createParticipantName(target, account()->name());
    return account()->name();
}

// ---- Receiving

QSharedPointer<data::Contact> ChatService::resolveContact(
    const QString& name, QHash<QString, QSharedPointer<data::Contact>>& cache)
{
    const auto cached = cache.constFind(name);
    if (cached != cache.cend())
        return *cached;
    QSharedPointer<data::Contact> contact;
    if (name == account()->name())
        contact = account()->sharedFromThis();
    else if (QSharedPointer<data::RosterItem> item = account()->roster()->findItem(name))
        contact = item;
    else if (!NameUtils::lastNamePart(name).isEmpty()) {
        // Not in the roster yet: a placeholder under the name, so that the row is written once the
        // entry is stored.
        contact = QSharedPointer<data::Contact>::create(NameUtils::idFromName(name));
        contact->setName(name);
    }
    // A name that could not be resolved is cached as null too, so it is looked up once per batch.
    // The cache belongs to one batch, so an entry that joins the roster later is found by the next
    // one.
    cache.insert(name, contact);
    return contact;
}

// Returns false only when a write to the store fails; an empty batch or a missing store counts as
// done. The order of the steps matters: the events are translated, then compared with the
// account's own unanswered texts, then written, and only after that are temporary rows settled and
// deleted messages removed.
bool ChatService::onChatEvents(const QList<Event>& events)
{
    if (events.isEmpty() || !m_chatStore)
        return true;
    data::Conversation* conversation = account()->conversation();
    const QString activeName = conversation->participantName();
    QHash<QString, QSharedPointer<data::Contact>> cache;
    QList<data::ChatMessagePtr> messages;
    QList<Event> reactions;
    QSet<QString> deletedAssets;
    QSet<QString> deletedMessages;
    QStringList expected;
    QList<QSharedPointer<data::RosterItem>> rosterItems;

    for (const Event& event : events) {
        const QString sourceName = NameUtils::contactNameToName(str(event.source()));
        QString target = str(event.target());
        const bool outbound = str(event.source()) == account()->name();
        const auto& payload = event.payload();
        if (payload.has_chat_reaction()) {
            qCDebug(lcChatService) << "Received emoji reaction" << str(payload.chat_reaction().reaction())
                                   << "to event" << str(payload.chat_reaction().name())
                                   << payload.chat_reaction().remove();
            // Reactions do not become messages. They are collected and written after the messages,
            // so that a reaction finds its message in the store even if both came in the same
            // batch.
            reactions.append(event);
        } else {
            // Deletion events pass through here as well. They get a time, sender and receiver but
            // no body or type, are written with the batch, and the messages they name are removed
            // at the end.
            auto message = data::ChatMessagePtr::create();
            // The event's time to the millisecond, read from its numbers (not from text).
            message->setTime(QDateTime::fromMSecsSinceEpoch(
                event.update_time().seconds() * 1000 + event.update_time().nanos() / 1000000, Qt::UTC));
            if (payload.has_chat_textmessage()) {
                message->setBody(str(payload.chat_textmessage().message()));
                message->setType(ChatMessage::Message);
            } else if (payload.has_asset_fileassetdeleted()) {
                // The target of an asset event is an asset name; it is reduced to the name of the
                // chat, since the contact lookup below works with that.
                target = NameUtils::assetNameToName(target);
                deletedAssets.insert(str(payload.asset_fileassetdeleted().deleted_asset()));
            } else if (payload.has_chat_deletedmessage()) {
                deletedMessages.insert(str(payload.chat_deletedmessage().name()));
            } else if (payload.has_asset_fileasset()) {
                target = NameUtils::assetNameToName(target);
                const auto& asset = payload.asset_fileasset();
                QJsonObject content;
                content.insert(QStringLiteral("displayName"), str(asset.display_name()));
                const QByteArray preview = QByteArray::fromStdString(asset.preview());
                if (!preview.isEmpty()) {
                    // JSON cannot hold raw image bytes, so they are stored as Base64. That text is
                    // plain ASCII, which is why the conversion from Latin-1 loses nothing.
                    content.insert(QStringLiteral("preview"), QString::fromLatin1(preview.toBase64()));
                    content.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
                }
                const QByteArray thumbnail = QByteArray::fromStdString(asset.thumbnail());
                if (!thumbnail.isEmpty()) {
                    message->setThumbnailImage(thumbnail);
                    content.insert(QStringLiteral("thumbnail"), QString::fromLatin1(thumbnail.toBase64()));
                } else {
                    // The store's readers show the preview where no thumbnail came.
                    content.insert(QStringLiteral("thumbnail"), QString::fromLatin1(preview.toBase64()));
                }
                message->setBody(QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Indented)));
                message->setType(ChatMessage::FileAsset);
                message->setFileName(str(asset.display_name()));
                if (outbound) {
                    // The event of a file still uploading: the upload's row goes once it is done.
                    for (auto it = m_uploadRows.cbegin(); it != m_uploadRows.cend(); ++it) {
                        // The event is matched with the upload by receiver and file name. Two
                        // uploads of "a.png" to the same chat still get one event each: the first
                        // event marks one row as echoed, and the second passes over the marked row
                        // and takes the other.
                        if (it.value()->receiver() && it.value()->receiver()->name() == target
                            && it.value()->fileName() == message->fileName()
                            && !m_echoedUploads.contains(it.key())) {
                            m_echoedUploads.insert(it.key());
                            break;
                        }
                    }
                }
            }
            message->setOutbound(outbound);
            message->setEventId(str(event.name()));
            const QSharedPointer<data::Contact> receiver = resolveContact(target, cache);
            const QSharedPointer<data::Contact> sender = resolveContact(sourceName, cache);
            // Only this event is left out, and with it the live refresh below; the rest of the
            // batch is still processed.
            if (!sender || !receiver) {
                qCWarning(lcChatService) << "Can't process chat message because can't resolve sender"
                                         << sourceName << "and receiver" << target;
                continue;
            }
            message->setReceiver(receiver);
            message->setSender(sender);
            // Only messages from others are announced as new. The list stays empty for a batch of
            // own messages, which refreshAvailableChatMessages() treats as a case of its own.
            if (!outbound)
                expected.append(message->eventId());
            messages.append(message);
        }
        if (live()) {
            QString participant = str(event.source());
            const QString groupName = NameUtils::participantToGroupName(participant);
            if (!groupName.isEmpty()) {
                participant = NameUtils::contactNameToName(participant);
                if (activeName == groupName || activeName == participant)
                    m_refreshTimer.start();
            } else if (activeName == participant) {
                m_refreshTimer.start();
            }
            conversation->removeTypingParticipant(participant);
            // Finds the roster entry whose activity moves up. A text from contact A to the account
            // counts for A through its source, the account's reply counts for A through its
            // target, and a group message counts for the group whoever wrote it.
            const QString key = (outbound || NameUtils::isGroupName(target)) ? target : str(event.source());
            if (QSharedPointer<data::RosterItem> item = account()->roster()->findItem(key))
                rosterItems.append(item);
        }
    }

    // A new event of the account's own text that waits for its answer, or whose answer was lost.
    QList<data::ChatMessagePtr> pending;
    // The text on its way is compared first, then those held from earlier. A name in the held list
    // may belong to a row that has been answered or deleted since, so only rows that are still
    // queued texts are taken.
    if (m_textInFlight)
        pending.append(m_textInFlight);
    for (const QString& name : std::as_const(m_unconfirmedTexts)) {
        const data::ChatMessagePtr row = m_chatStore->findMessageByName(name);
        if (row && row->type() == ChatMessage::OfflineMessage)
            pending.append(row);
    }
    QList<std::pair<data::ChatMessagePtr, QString>> echoes;
    QSet<QString> claimed;
    for (const data::ChatMessagePtr& row : std::as_const(pending)) {
        // An event belongs to a pending row if it is the account's own text with the same receiver
        // and body, is not stored yet and is not claimed by another row. With "ok" queued twice
        // for one chat, two events settle both rows, while a single event settles the first and
        // leaves the second pending. An older "ok" already in the store does not match. The search
        // has to come before writeMessages(), after which every event would count as stored.
        for (const data::ChatMessagePtr& message : std::as_const(messages)) {
            if (message->outbound() && message->type() == ChatMessage::Message
                && message->receiver()->name() == row->receiver()->name() && message->body() == row->body()
                && !claimed.contains(message->eventId())
                && !m_chatStore->findMessageByName(message->eventId())) {
                echoes.append({ row, message->eventId() });
                claimed.insert(message->eventId());
                break;
            }
        }
    }
    // Leaves before the temporary rows are settled. If they went although the server's events were
    // not written, the text would be gone from the chat.
    if (!m_chatStore->writeMessages(messages)) {
        qCWarning(lcChatService) << "Writing chat messages to DB failed";
        return false;
    }
    if (!m_chatStore->writeEmojiReactions(reactions)) {
        qCWarning(lcChatService) << "Writing emoji reactions to DB failed";
        return false;
    }
    // The server's event of a text on its way, or of one whose answer was lost: the temporary row
    // goes now, so that the text is not sent a second time.
    for (const auto& [row, eventId] : std::as_const(echoes)) {
        m_chatStore->updateOfflineMessageOnSendMessageResponse(row, eventId);
        // Only the mark of the text is cleared. m_offlineSendInFlight stays set until the request
        // itself is answered or fails, so the next row still waits; a failure then finds no text
        // on its way and holds nothing back.
        if (m_textInFlight && m_textInFlight->eventId() == row->eventId())
            m_textInFlight.reset();
        m_unconfirmedTexts.removeAll(row->eventId());
    }
    // The deletions come after the writing, so that a message that arrives together with its own
    // deletion is removed too.
    if (!deletedAssets.isEmpty())
        m_chatStore->deleteMessageEvents(deletedAssets);
    if (!deletedMessages.isEmpty())
        m_chatStore->deleteMessageEvents(deletedMessages);
    if (live()) {
        if (m_rosterStore)
            m_rosterStore->updateLastActivities(rosterItems);
        refreshAvailableChatMessages(true, expected, true);
    }
    return true;
}

void ChatService::onChatMarkerEvent(const QList<Event>& events)
{
    const QString activeName = account()->conversation()->participantName();
    for (const Event& event : events) {
        const QString source = str(event.source());
        QString sender;
        QString receiver;
        // The event runs from the reader to the chat, while the store keeps a position per
        // direction of the messages. In a direct chat the two names therefore swap: if B has read
        // what A wrote, the event's source is B, and the store gets A as sender and B as receiver.
        // For a group the pair is the reading member and the group.
        if (source.startsWith(QLatin1String("groups/group-"))) {
            sender = NameUtils::contactNameToName(NameUtils::participantToContactName(source));
            receiver = str(event.target());
        } else {
            sender = str(event.target());
            receiver = source;
            if (activeName == source)
                m_refreshTimer.start();
        }
        const QString name = str(event.name());
        if (event.payload().has_chat_messagesseen()) {
            if (!m_chatStore->setConversationSeenEventId(sender, receiver, name))
                qCDebug(lcChatService) << "Failed to update seen marker for" << receiver << "from sender"
                                       << sender << "to" << name;
        } else if (event.payload().has_chat_messagesdisplayed()) {
            if (!m_chatStore->setConversationDisplayedEventId(sender, receiver, name))
                qCDebug(lcChatService) << "Failed to update displayed marker for" << receiver << "from sender"
                                       << sender << "to" << name;
        }
    }
    // Markers bring no new messages, so this call passes an empty list and is made for the unread
    // counters.
    refreshAvailableChatMessages(false, {}, true);
}

void ChatService::onParticipantDeleted(const QList<Event>& events)
{
    data::Conversation* conversation = account()->conversation();
    for (const Event& event : events) {
        const QString who
            = NameUtils::contactNameToName(NameUtils::participantToContactName(str(event.source())));
        // The removal of somebody else leaves the open chat as it is; only the account's own
        // removal closes it.
        if (who != account()->name())
            continue;
        if (conversation->participantName() == str(event.target())) {
            conversation->closeConversation();
            Q_EMIT autoClosedConversation();
        }
        refreshAvailableChatMessages(false, {}, true);
    }
}

void ChatService::onMessage(const qv::proto::chat::TypingEvent& event)
{
    data::Conversation* conversation = account()->conversation();
    QString participant = str(event.source());
    const QString groupName = NameUtils::participantToGroupName(participant);
    bool counts = false;
    if (!groupName.isEmpty()) {
        participant = NameUtils::contactNameToName(participant);
        // Typing counts only for the chat that is open. In a group the event's source holds both
        // the group and the member: the group is compared with the open chat, the member's name is
        // what gets shown.
        counts = conversation->participantName() == groupName;
    } else {
        counts = conversation->participantName() == participant;
    }
    if (!counts)
        return;
    conversation->addTypingParticipant(participant);
    m_typingTimer.start();
}

void ChatService::onMessage(const qv::proto::event::PushEvent& event)
{
    if (m_chatStore)
        m_chatStore->setConversationDisplayedEventId(str(event.last_pushed_event()));
}

// Reached when the connection enters fast-forward and when a fetch asked for by
// offlineRowUnanswered() has ended. The held names must be cleared before the queue is called, or
// it would find the same text held and stop again.
void ChatService::onFastForwardReceived()
{
    updateRoster();
    // The server's events are in: a text whose answer was lost either came back among them, or
    // was never taken and goes out again; either way the queue goes on.
    m_unconfirmedTexts.clear();
    sendOldestOfflineChatMessage();
}

void ChatService::updateRoster()
{
    // The entries' last activities in parts over the following turns of the event loop (a roster of
    // thousands costs one statement per entry), then the notice of what is new.
    const int update = ++m_rosterUpdate;
    // A new pass starts at the first row. The number raised above makes the pending turn of an
    // older pass return at its first test, so two passes do not move the same cursor.
    m_activityRow = 0;
    if (live()) {
        account()->conversation()->clearTypingParticipants();
        m_refreshTimer.start();
        if (m_rosterStore) {
            updateLastActivities(update);
            return;
        }
    }
    finishRosterUpdate();
}

// One turn of the pass that updateRoster() began. It reads parts until the time budget is used up
// and then puts itself into a later turn with the same number.
void ChatService::updateLastActivities(int update)
{
    if (update != m_rosterUpdate || !m_rosterStore)
        return;
    // The connection dropped between two turns. The remaining activities are left out; the step
    // that follows tests the state itself and skips what needs a live connection.
    if (!live()) {
        finishRosterUpdate();
        return;
    }
    QElapsedTimer turn;
    turn.start();
    bool done = false;
    // The time is tested after a part, so a turn reads at least one part even if that alone
    // exceeds the 8 ms; the pass therefore moves on also on a slow disk.
    do {
        qint64 last = m_activityRow;
        const QHash<QString, QDateTime> activities
            = m_rosterStore->selectLastActivitiesPart(m_activityRow, kActivityPartRows, last);
        for (auto it = activities.cbegin(); it != activities.cend(); ++it) {
            if (QSharedPointer<data::RosterItem> item = account()->roster()->findItem(it.key()))
                item->setLastActivity(it.value());
        }
        // The store reports through last how far it read. If the cursor stands at 0 and last comes
        // back as 100, the pass goes on from 100; if last comes back unchanged, no row is left and
        // the pass ends.
        done = last == m_activityRow;
        m_activityRow = last;
    } while (!done && turn.elapsed() < kActivityBudgetMs);
    if (!done) {
        util::inLaterTurn(this, [this, update] { updateLastActivities(update); });
        return;
    }
    finishRosterUpdate();
}

void ChatService::finishRosterUpdate()
{
    // The notice of the messages not displayed yet is read on the store's reading thread: with a
    // long history that read takes longer than a turn of the event loop may.
    if (live() && m_chatStore) {
        const int update = m_rosterUpdate;
        m_chatStore->readNewestNotDisplayed(
            this, [this, update](const QList<data::ChatMessagePtr>& newest, int total) {
                // The answer arrives in a later turn. If a newer pass has begun or the connection
                // is no longer live, the result is out of date and is dropped.
                if (update != m_rosterUpdate || !live())
                    return;
                account()->conversation()->caughtUpChatMessagesAvailable(newest, total);
                // With a long history the counters take longer than a turn of the event loop may, too.
                const int reading = ++m_unreadReading;
                m_chatStore->readUnreadCounters(
                    this, [this, update, reading](const QHash<QString, QVariant>& counters) {
                        // Two numbers are tested: one for the pass and one for the reading of the
                        // counters. updateUnreadCounters() raises the second as well, so counters
                        // read directly in the meantime are not overwritten by this older result.
                        if (update != m_rosterUpdate || reading != m_unreadReading || !live())
                            return;
                        account()->conversation()->updateUnreadCounters(counters);
                    });
            });
    }
    // Does not wait for the two readings above; they only start here and deliver later.
    sendSeenMarkersForOfflineReadConversations();
}

void ChatService::refreshAvailableChatMessages(
    bool newMessageReceived, const QStringList& expectedMsgs, bool notify)
{
    // Before the fast-forward point there is no notice at all; finishRosterUpdate() gives one for
    // everything that was caught up.
    if (!live() || !m_chatStore)
        return;
    // Three cases follow from the arguments. New messages without names, as for a batch of own
    // messages, read every message not displayed yet. New messages with names read only those.
    // Without new messages an empty list is passed on, and just the counters change.
    if (newMessageReceived && expectedMsgs.isEmpty()) {
        // Every message not displayed yet: the notice needs each conversation's newest and the count.
        int total = 0;
        const QList<data::ChatMessagePtr> newest = m_chatStore->findNewestNotDisplayed(total);
        account()->conversation()->newChatMessagesAvailable(newest, total, notify);
        updateUnreadCounters();
        return;
    }
    QList<data::ChatMessagePtr> messages;
    if (newMessageReceived)
        messages = m_chatStore->findMessagesNotDisplayed(expectedMsgs);
    account()->conversation()->newChatMessagesAvailable(messages, notify);
    updateUnreadCounters();
}

void ChatService::updateUnreadCounters()
{
    // Outdates a reading of the counters still under way on the store's reading thread, whose
    // result would be older than the one set here.
    ++m_unreadReading;
    if (m_chatStore)
        account()->conversation()->updateUnreadCounters(m_chatStore->findUnreadCounters());
}

void ChatService::onRestartRefreshTimer()
{
    m_refreshTimer.start();
}

void ChatService::onRefreshMessages()
{
    data::Conversation* conversation = account()->conversation();
    const QString name = conversation->participantName();
    // With no open chat, or a list that is not to update itself, the request is dropped and not
    // remembered; a later start of the refresh timer has to bring it back.
    if (name.isEmpty() || !conversation->messageModel()->autoUpdate() || !m_chatStore)
        return;
    // The model lets go of its previous query before the new one for the chat is made and set.
    conversation->messageModel()->setQuery(m_chatStore->emptyQuery());
    if (NameUtils::isGroupName(name))
        conversation->messageModel()->setQuery(m_chatStore->selectGroupQuery(name));
    else
        conversation->messageModel()->setQuery(m_chatStore->selectQuery(account()->name(), name));
    Q_EMIT messagesRefreshed();
}

// ---- Sending

SendMessageStatus ChatService::sendMessage(
    const QString& target, const QString& messageBody, const QString& durableKey)
{
    // The result tells where the text is now. NotSent means that nothing was kept,
    // WaitingForRoster that it is held in memory until the roster knows the target, and Queued
    // that it is a row in the store. Queued does not mean that the server has it.
    if (target.isEmpty() || messageBody.isEmpty() || !m_chatStore) {
        qCDebug(lcChatService) << "empty target or message body, will not send";
        return SendMessageStatus::NotSent;
    }
    const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(target);
    if (!item) {
        qCWarning(lcChatService) << "sendMessage: roster item not found for" << target
                                 << "— queuing for retry after contactsInitialized";
        // A durable key identifies a message that its caller may hand in repeatedly. A second call
        // with the same key adds nothing, whereas texts without a key are parked each time, even
        // if they are equal.
        if (!durableKey.isEmpty()) {
            for (const PendingRosterMessage& pending : std::as_const(m_pendingRosterMessages)) {
                if (pending.durableKey == durableKey) {
                    qCDebug(lcChatService) << "sendMessage: durable entry already queued for key"
                                           << durableKey << "— skipping re-queue";
                    return SendMessageStatus::WaitingForRoster;
                }
            }
        }
        m_pendingRosterMessages.append({ target, messageBody, durableKey });
        return SendMessageStatus::WaitingForRoster;
    }
    auto row = data::ChatMessagePtr::create();
    row->setSender(account()->sharedFromThis());
    row->setReceiver(item);
    row->setOutbound(true);
    row->setEventId(temporaryEventId());
    // The time is taken from the conversation and not from the local clock, which may be behind
    // the server's. With a last message at 12:00:05 the new row gets 12:00:06 and so sorts to the
    // end of the chat.
    row->setTime(m_chatStore->lastConversationTimestamp(account()->name(), target).addSecs(1));
    row->setBody(messageBody);
    row->setType(ChatMessage::OfflineMessage);
    if (!m_chatStore->writeMessages({ row })) {
        if (m_toastService)
            Q_EMIT m_toastService->warning(
                lcChatService(), tr("Can't send message"), QStringLiteral("sendMessageFailed"), kToastMs);
        return SendMessageStatus::NotSent;
    }
    m_refreshTimer.start();
    sendOldestOfflineChatMessage();
    return SendMessageStatus::Queued;
}

void ChatService::retryPendingRosterMessages()
{
    if (m_pendingRosterMessages.isEmpty())
        return;
    // The list is taken out before the loop because sendMessage() parks a text again if its target
    // is still unknown. Walking the member itself would change the list during the loop.
    const QList<PendingRosterMessage> pending = std::exchange(m_pendingRosterMessages, {});
    for (const PendingRosterMessage& entry : pending) {
        qCInfo(lcChatService) << "retryPendingRosterMessages: retrying message to" << entry.target;
        const SendMessageStatus status = sendMessage(entry.target, entry.body, entry.durableKey);
        // Also sent for a text that ended as NotSent: in both cases the entry is no longer parked
        // here. An entry that went back to waiting keeps its key and is reported by a later retry.
        if (status != SendMessageStatus::WaitingForRoster && !entry.durableKey.isEmpty())
            Q_EMIT pendingRosterMessageResolved(entry.durableKey);
    }
}

// Hands the texts without a durable key to the caller and forgets them here; entries with a key
// stay parked for the next retry. The order among the entries is kept on both sides.
QList<std::pair<QString, QString>> ChatService::takePendingNonDurableMessages()
{
    QList<std::pair<QString, QString>> taken;
    QList<PendingRosterMessage> kept;
    for (const PendingRosterMessage& entry : std::as_const(m_pendingRosterMessages)) {
        if (entry.durableKey.isEmpty())
            taken.append({ entry.target, entry.body });
        else
            kept.append(entry);
    }
    m_pendingRosterMessages = kept;
    return taken;
}

// Empties the whole list, including entries with a durable key. The keys are not part of the
// result, and pendingRosterMessageResolved is not emitted for them.
QList<std::pair<QString, QString>> ChatService::takePendingRosterMessages()
{
    QList<std::pair<QString, QString>> taken;
    for (const PendingRosterMessage& entry : std::as_const(m_pendingRosterMessages))
        taken.append({ entry.target, entry.body });
    m_pendingRosterMessages.clear();
    return taken;
}

// The single entry to the queue, called after every new row, answer, pause and connection. Its
// tests make extra calls harmless: it sends only if the state allows it, no other row is on its
// way and no pause is running. One row at a time in order of age means that a deletion or reaction
// cannot overtake an older text.
void ChatService::sendOldestOfflineChatMessage()
{
    if (!canSendRequests()) {
        qCDebug(lcChatService) << "Not sending oldest offline messages because we're offline.";
        return;
    }
    if (m_offlineSendInFlight) {
        qCDebug(lcChatService) << "Not sending oldest offline messages because we're sending data.";
        return;
    }
    if (m_queueRetry.isActive())
        return;
    const data::ChatMessagePtr row = m_chatStore ? m_chatStore->findOldestOfflineMessage() : nullptr;
    if (row && m_unconfirmedTexts.contains(row->eventId())) {
        // Sent before without an answer: the queue waits for the server's events, which may hold it.
        qCDebug(lcChatService) << "Holding a text whose answer was lost until the server's events are in";
        // The events that decide about the held text are fetched only after this signal. Without
        // it, the queue would wait for the events and the events for the queue.
        if (account()->connectionState().value() == data::Account::ConnectionSyncing)
            Q_EMIT finishedOfflineMessageTransmission();
        return;
    }
    if (row) {
        qCDebug(lcChatService) << "Found oldest offline message to be sent:" << row->type();
        // Set before the dispatch, because most of the dispatch methods end by calling this method
        // again; with the flag set, that inner call returns instead of sending the same row twice.
        m_offlineSendInFlight = true;
        switch (row->type()) {
        case ChatMessage::OfflineMessage:
            dispatchMessage(row);
            return;
        case ChatMessage::OfflineDeleteMessage:
            dispatchDeleteChatMessage(row);
            return;
        case ChatMessage::OfflineDeleteAsset:
            dispatchDeleteAsset(row);
            return;
        case ChatMessage::OfflineEmojiReaction:
            dispatchEmojiReactionMessage(row);
            return;
        case ChatMessage::OfflineFileAsset:
        case ChatMessage::SharedImageAsset:
            dispatchFile(row);
            return;
        default:
            // A kind the queue does not know: the row is kept, and the queue holds here.
            qCWarning(lcChatService) << "Offline row of a kind not sent yet stays queued:" << row->type();
            // No request is out, so the flag must not stay set. Control goes on to the report
            // below, so that such a row does not keep the event fetch from starting.
            m_offlineSendInFlight = false;
            break;
        }
    }
    if (account()->connectionState().value() == data::Account::ConnectionSyncing)
        Q_EMIT finishedOfflineMessageTransmission();
}

// To be called only after the row was deleted or turned into a sent one. The queue is searched
// again right here, and a row left as it was would still be the oldest and would be sent a second
// time.
void ChatService::offlineRowAnswered()
{
    m_offlineSendInFlight = false;
    m_textInFlight.reset();
    sendOldestOfflineChatMessage();
}

void ChatService::offlineRowUnanswered(quint64 round)
{
    if (round != m_queueRound) {
        // A request of an earlier connection or round: what is on its way now is not concerned.
        qCDebug(lcChatService) << "A request of an earlier round of the queue ended unanswered";
        return;
    }
    m_offlineSendInFlight = false;
    // The server may have taken the text without the answer coming through, on a live connection
    // as much as on a lost one: its events tell, and until they are in the text is not sent again.
    if (m_textInFlight && !m_unconfirmedTexts.contains(m_textInFlight->eventId()))
        m_unconfirmedTexts.append(m_textInFlight->eventId());
    m_textInFlight.reset();
    // The flag is already cleared and the text noted at this point, which is the state the next
    // connection expects.
    if (!canSendRequests())
        return; // the next connection restarts the queue
    if (!m_unconfirmedTexts.isEmpty()
        && account()->connectionState().value() == data::Account::ConnectionFastForward) {
        // The live stream brings the text's event only if it comes at all: a fetch ends in a
        // fast-forward point, after which a text not among the events was not taken.
        m_awaitingFetch = true;
        m_eventService->getEvents();
    }
    // The pause and the fetch may end in either order. If the fetch is first, the queue call that
    // follows it stops at the running timer and the time-out sends the row. If the time-out is
    // first, it finds the text held, and the end of the fetch sends it.
    m_queueRetry.start();
    // The event fetch must not wait for the pause; the events may also show that the server took
    // the text after all.
    if (account()->connectionState().value() == data::Account::ConnectionSyncing)
        Q_EMIT finishedOfflineMessageTransmission();
}

// Writes the held names together with the one about to be sent, but leaves m_unconfirmedTexts
// itself unchanged, since a text that is answered as usual never has to be held. The stored list
// is replaced as a whole with each text, so names that are settled drop out with the next one.
void ChatService::storeUnconfirmedTexts(const QString& sending)
{
    if (!m_settings)
        return;
    // Before the request goes out: a start after a program that ended meanwhile must not send the
    // text again before the server's events show whether it was taken. A name stored here whose
    // row is answered, refused or deleted later is no queued text any more, and counts for nothing.
    QStringList names = m_unconfirmedTexts;
    if (!names.contains(sending))
        names.append(sending);
    if (!m_settings->setStringList(keys::chatUnconfirmedTexts, names))
        qCWarning(lcChatService) << "Could not store the texts on their way; a restart may send them again";
}

void ChatService::loadUnconfirmedTexts()
{
    if (m_unconfirmedTextsLoaded || !m_settings || !m_chatStore)
        return;
    // The names are read once per run. After a fast-forward the held texts are released, and
    // reading the stored list again on the next connect would hold them anew. The flag is set only
    // when both stores exist, so a call that came too early does not use up the one reading.
    m_unconfirmedTextsLoaded = true;
    const QStringList names = m_settings->getValueAsStringList(keys::chatUnconfirmedTexts);
    for (const QString& name : names) {
        // A name whose row no longer exists was settled before the last run ended and is passed
        // over.
        if (!m_unconfirmedTexts.contains(name) && m_chatStore->messageExists(name)) {
            qCDebug(lcChatService) << "Holding a text whose answer the last run did not get:" << name;
            m_unconfirmedTexts.append(name);
        }
    }
}

// Sends one text and leads each outcome to its own end. An answer gives the row the server's name,
// a refusal deletes the row, and a request without an answer leaves it queued and notes it as
// unconfirmed.
void ChatService::dispatchMessage(const data::ChatMessagePtr& row)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // Shared by the callbacks of this request: once an answer or refusal has been handled, a later
    // report of failure must not put the row back into the queue.
    auto answered = QSharedPointer<bool>::create(false);
    QPointer<ChatService> self(this);
    dispatcher->messageListener.addListener<qv::proto::chat::SendMessageResponse>(
        ServerMessage::kSendMessageResponse,
        [this, row, answered](const qv::proto::chat::SendMessageResponse& response) {
            *answered = true;
            // The row has to change in the store before offlineRowAnswered() runs, as that call
            // looks for the oldest unsent row straight away.
            m_chatStore->updateOfflineMessageOnSendMessageResponse(row, str(response.name()));
            m_refreshTimer.start();
            offlineRowAnswered();
            if (m_deleteWhenSent.remove(row->eventId())) {
                // Deleted while its request was out: now that it has the server's name, the
                // deletion follows it.
                if (const data::ChatMessagePtr sent = m_chatStore->findMessageByName(str(response.name())))
                    sendDeleteChatMessage(sent.data());
            }
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this, row, answered](const qv::proto::base::Failure& failure) {
            *answered = true;
            const QString text = str(failure.message());
            if (text == QLatin1String("forbidden")) {
                if (m_toastService)
                    Q_EMIT m_toastService->warning(lcChatService(),
                        tr("You are not allowed to send a message"), QStringLiteral("sendMessageForbidden"),
                        kToastMs);
            } else {
                qCCritical(lcChatService) << "sendMessageRequest failed:" << text;
                if (m_toastService)
                    Q_EMIT m_toastService->warning(lcChatService(), tr("Can't send message"),
                        QStringLiteral("sendMessageFailed"), kToastMs);
            }
            // A refused text is not tried again, unlike one without an answer. Its row is deleted
            // before the queue goes on, or the refused text would be the next to be sent.
            m_chatStore->deleteChatMessage(row->eventId());
            offlineRowAnswered();
        });
    // The number is captured by the failure handler. It rises with each request and each new
    // connection, so a failure is taken seriously only while its request is the latest one.
    const quint64 round = ++m_queueRound;
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, answered, round](const QString& reason, int) {
            if (*answered)
                return;
            qCWarning(lcChatService) << "sendMessageRequest got no answer:" << reason
                                     << "- the message stays queued";
            offlineRowUnanswered(round);
        });
    ClientMessage message;
    auto* request = message.mutable_sendmessagerequest();
    request->set_target(row->receiver()->name().toStdString());
    request->mutable_textmessage()->set_message(row->body().toStdString());
    // The name is on disk before the request leaves, and m_textInFlight is set before it too, so
    // an event or failure that comes from here on finds the text on its way.
    storeUnconfirmedTexts(row->eventId());
    m_textInFlight = row;
    dispatcher->sendMessage(message);
    // Returns at once as long as the request is out. It moves the queue on only if the row was
    // already settled during sendMessage().
    sendOldestOfflineChatMessage();
}

// ---- Sending files

void ChatService::sendFiles(QList<util::FileTransferInfo> fileTransferInfos)
{
    for (const util::FileTransferInfo& info : std::as_const(fileTransferInfos))
        sendFile(info);
}

void ChatService::sendFile(util::FileTransferInfo info)
{
    // Without a path the image exists only in memory, and both its preview and its compressed form
    // are required. With a path the file must be a regular one, so a folder or a file that has
    // vanished is refused here.
    const bool inMemory = info.localFilePath.isEmpty();
    if ((inMemory && (info.previewImage.isEmpty() || info.scaledAndCompressedImage.isEmpty()))
        || (!inMemory && !QFileInfo(info.localFilePath).isFile())) {
        if (m_toastService)
            Q_EMIT m_toastService->warning(
                lcChatService(), tr("Can't send file, it's not a regular file"), QString(), kToastMs);
        return;
    }
    if (info.fileSize > maxFileSize) {
        if (m_toastService)
            Q_EMIT m_toastService->warning(
                lcChatService(), tr("Can't send file, it's too large"), QString(), kToastMs);
        return;
    }
    const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(info.targetName);
    if (!item || !m_chatStore) {
        qCWarning(lcChatService) << "sendFile: no roster item" << info.targetName;
        if (m_toastService)
            Q_EMIT m_toastService->warning(
                lcChatService(), tr("Can't send file"), QStringLiteral("sendFileFailed"), kToastMs);
        return;
    }
    // One UUID names both the copy on disk and the row, so the two can be matched by name.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The upload may happen much later, after a reconnect or a restart. It therefore reads a
    // private copy, and the user may change or delete the original in the meantime.
    const QString copyPath = SettingsStore::findUserDir().absolutePath() + QStringLiteral("/tmp~") + uuid;
    bool copied = false;
    // The compressed image is preferred even if a path is given; only without one is the file
    // copied as it is.
    if (!info.scaledAndCompressedImage.isEmpty()) {
        QFile copy(copyPath);
        // A write that stored fewer bytes than asked, for example on a full disk, counts as
        // failed, and the incomplete copy is removed.
        copied = copy.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && copy.write(info.scaledAndCompressedImage) == info.scaledAndCompressedImage.size();
        copy.close();
        if (!copied)
            QFile::remove(copyPath);
    } else {
        copied = QFile::copy(info.localFilePath, copyPath);
    }
    if (!copied) {
        qCWarning(lcChatService) << "Can't write tmp file to disk";
        if (m_toastService)
            Q_EMIT m_toastService->warning(
                lcChatService(), tr("Can't send file"), QStringLiteral("sendFileFailed"), kToastMs);
        return;
    }

    // The path of the copy travels in the body of the row, since the row is what remains after a
    // restart. The name shown is the sanitised one, not the name on disk.
    QJsonObject content { { QStringLiteral("localTmpFile"), copyPath },
        { QStringLiteral("displayName"), info.sanitizedFileName } };
    if (!info.previewImage.isEmpty()) {
        content.insert(QStringLiteral("preview"), QString::fromLatin1(info.previewImage.toBase64()));
        content.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
        content.insert(QStringLiteral("thumbnail"),
            QString::fromLatin1(util::FileUtil::prepareThumbnailForTransfer(info.previewImage).toBase64()));
    }
    auto row = data::ChatMessagePtr::create();
    row->setType(ChatMessage::OfflineFileAsset);
    row->setEventId(QStringLiteral("tmp/message-") + uuid);
    row->setSender(account()->sharedFromThis());
    row->setReceiver(item);
    row->setOutbound(true);
    row->setTime(QDateTime::currentDateTimeUtc());
    row->setFileName(info.sanitizedFileName);
    row->setBody(QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Indented)));
    if (!m_chatStore->writeMessages({ row })) {
        qCWarning(lcChatService) << "Can't write send file asset to DB";
        if (m_toastService)
            Q_EMIT m_toastService->warning(
                lcChatService(), tr("Can't send file"), QStringLiteral("sendFileFailed"), kToastMs);
        // No row refers to the copy, so nothing would remove it later.
        QFile::remove(copyPath);
        return;
    }
    m_refreshTimer.start();
    sendOldestOfflineChatMessage();
}

// Deletes a row only while it is of an unsent kind. A row that has become a sent message or file
// in the meantime is left alone, so the cleanup cannot remove something the server has.
void ChatService::cleanupOfflineMessage(const data::ChatMessage* message)
{
    if (!message || !m_chatStore)
        return;
    switch (message->type()) {
    case ChatMessage::OfflineMessage:
    case ChatMessage::OfflineFileAsset:
    case ChatMessage::OfflineDeleteAsset:
    case ChatMessage::SharedImageAsset:
    case ChatMessage::OfflineDeleteMessage:
    case ChatMessage::OfflineEmojiReaction:
        m_chatStore->deleteChatMessage(message->eventId());
        m_refreshTimer.start();
        break;
    default:
        break;
    }
}

void ChatService::dropFileRow(const data::ChatMessagePtr& row)
{
    // The copy exists only for this upload; a failed or refused upload leaves nothing behind.
    if (!row->localTmpFile().isEmpty())
        QFile::remove(row->localTmpFile());
    cleanupOfflineMessage(row.data());
}

// Sending a file takes two steps: the asset request yields an address, then uploadFile() posts the
// copy to it. m_offlineSendInFlight stays set through both, so the next row waits until the upload
// has ended. Calls to offlineRowAnswered() mark the points where the file is settled.
void ChatService::dispatchFile(const data::ChatMessagePtr& row)
{
    if (row->type() != ChatMessage::OfflineFileAsset && row->type() != ChatMessage::SharedImageAsset) {
        qCDebug(lcChatService)
            << "message is not of type OfflineFileAsset or SharedImageAsset, will not send";
        offlineRowAnswered();
        return;
    }
    ClientMessage message;
    auto* request = message.mutable_createassetrequest();
    request->set_parent((row->receiver()->name() + QStringLiteral("/assets/")).toStdString());
    request->mutable_fileasset()->set_display_name(row->fileName().toStdString());
    if (!row->rawPreviewImage().isEmpty()) {
        const QByteArray preview = QByteArray::fromBase64(row->rawPreviewImage().toLatin1());
        const QImage image = QImage::fromData(preview);
        // A preview that cannot be decoded is left out; the file itself is still sent.
        if (!image.isNull()) {
            request->mutable_fileasset()->set_preview(preview.toStdString());
            request->mutable_fileasset()->set_thumbnail(
                util::FileUtil::prepareThumbnailForTransfer(image).toStdString());
        } else {
            qWarning() << "Failed to load image from data.";
        }
    }
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    auto answered = QSharedPointer<bool>::create(false);
    dispatcher->messageListener.addListener<qv::proto::asset::CreateAssetResponse>(
        ServerMessage::kCreateAssetResponse,
        [this, row, answered](const qv::proto::asset::CreateAssetResponse& response) {
            *answered = true;
            // From here on the file is no longer waiting for its address. A deletion asked for
            // later finds the running upload in m_uploads and aborts it, whereas one asked for
            // earlier left a mark that is tested next.
            m_fileInFlight.clear();
            if (m_deleteWhenSent.remove(row->eventId())) {
                qCDebug(lcChatService) << "File deleted before its upload:" << row->eventId();
                dropFileRow(row);
                offlineRowAnswered();
                return;
            }
            uploadFile(
                row, serverHttpsUrl(account()->environment()->loginDetailsServer(), str(response.url())));
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this, row, answered](const qv::proto::base::Failure& failure) {
            *answered = true;
            // A refusal ends the file for good: the mark for a deletion has nothing left to do,
            // and the row and the copy go below. That differs from a missing answer, after which
            // the file stays queued.
            m_fileInFlight.clear();
            m_deleteWhenSent.remove(row->eventId());
            const QString text = str(failure.message());
            qCCritical(lcChatService).noquote() << "createAssetRequest failed:" << text;
            if (m_toastService) {
                if (text == QLatin1String("limit reached"))
                    Q_EMIT m_toastService->warning(
                        lcChatService(), tr("Can't send file, server reached limit"), QString(), kToastMs);
                else if (text == QLatin1String("forbidden"))
                    Q_EMIT m_toastService->warning(lcChatService(), tr("You are not allowed to send a file"),
                        QStringLiteral("sendFileForbidden"), kToastMs);
                else
                    Q_EMIT m_toastService->warning(
                        lcChatService(), tr("Can't send file"), QStringLiteral("sendFileFailed"), kToastMs);
            }
            dropFileRow(row);
            offlineRowAnswered();
        });
    const quint64 round = ++m_queueRound;
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, answered, round](const QString& reason, int) {
            // The round is compared here as well, because a late failure of an old request would
            // otherwise clear m_fileInFlight for the file that is on its way now.
            if (*answered || round != m_queueRound)
                return;
            qCWarning(lcChatService) << "createAssetRequest got no answer:" << reason
                                     << "- the file stays queued";
            // A deletion asked for in the meantime keeps its mark in m_deleteWhenSent. It takes
            // effect when the request is sent again and answered.
            m_fileInFlight.clear();
            offlineRowUnanswered(round);
        });
    m_fileInFlight = row->eventId();
    dispatcher->sendMessage(message);
}

void ChatService::uploadFile(const data::ChatMessagePtr& row, const QUrl& url)
{
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    // Ownership forms a chain: the file belongs to the multipart body, and the body is given to
    // the reply below. The file must stay open for the whole upload, and deleting the reply then
    // frees all three.
    auto* file = new QFile(row->localTmpFile(), multiPart);
    if (!file->open(QIODevice::ReadOnly)) {
        qCDebug(lcChatService) << "I/O error" << file->errorString() << file->error();
        if (m_toastService)
            Q_EMIT m_toastService->warning(
                lcChatService(), tr("Can't send file"), QStringLiteral("sendFileFailed"), kToastMs);
        // There is no reply yet that could own the body, so it has to be deleted here; the file
        // goes with it as its child.
        multiPart->deleteLater();
        dropFileRow(row);
        offlineRowAnswered();
        return;
    }
    part.setBodyDevice(file);
    multiPart->append(part);
    qCDebug(lcChatService).noquote() << "Uploading" << row->eventId() << "to" << redactedUrl(url);
    QNetworkReply* reply = m_network->post(QNetworkRequest(url), multiPart);
    multiPart->setParent(reply);
    // Both maps are keyed by the temporary name. The reply is needed to abort the upload, the row
    // to recognise the server's event if it arrives before the upload has finished.
    m_uploads.insert(row->eventId(), reply);
    m_uploadRows.insert(row->eventId(), row);
    connect(reply, &QNetworkReply::finished, this, [this, row, reply] { onUploadFinished(row, reply); });
    connect(reply, &QNetworkReply::uploadProgress, this, [this, row](qint64 sent, qint64 total) {
        // Qt may report an unknown or zero total, for which there is no share to compute. With 250
        // of 1000 bytes sent the value is 0.25.
        if (total > 0)
            Q_EMIT fileAssetTransferProgressChanged(row->eventId(), float(double(sent) / double(total)));
    });
}

// The one end of every started upload, be it done, failed or aborted. The entries in the maps go
// first, so that no later deletion or event finds an upload that is over.
void ChatService::onUploadFinished(const data::ChatMessagePtr& row, QNetworkReply* reply)
{
    reply->deleteLater();
    m_uploads.remove(row->eventId());
    m_uploadRows.remove(row->eventId());
    const bool echoed = m_echoedUploads.remove(row->eventId());
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcChatService) << "File upload failed or canceled by user:" << reply->error()
                                 << reply->errorString();
        if (m_toastService) {
            // An abort by deleteUnsentFile() arrives here as a cancelled operation and differs
            // from a failure only in its toast. In both cases the row and its copy are dropped and
            // the file is not tried again.
            if (reply->error() == QNetworkReply::OperationCanceledError)
                Q_EMIT m_toastService->warning(
                    lcChatService(), tr("File transfer aborted"), QStringLiteral("sendFileFailed"), kToastMs);
            else
                Q_EMIT m_toastService->warning(
                    lcChatService(), tr("Can't send file"), QStringLiteral("sendFileFailed"), kToastMs);
        }
        dropFileRow(row);
        offlineRowAnswered();
        return;
    }
    qCDebug(lcChatService) << "sucessfully uploaded file";
    QFile::remove(row->localTmpFile());
    if (echoed) {
        // The server's event of this file is stored already: it replaces the row now.
        m_chatStore->deleteChatMessage(row->eventId());
        m_refreshTimer.start();
    } else {
        // The body is written anew without the path, since the copy has just been removed. The row
        // keeps its temporary name and becomes a sent file, so it is no longer of a kind that the
        // queue dispatches.
        QJsonObject content { { QStringLiteral("displayName"), row->fileName() } };
        if (!row->rawPreviewImage().isEmpty()) {
            content.insert(QStringLiteral("preview"), row->rawPreviewImage());
            content.insert(QStringLiteral("previewFileType"), row->previewImageType());
        }
        if (!row->thumbnailImage().isEmpty())
            content.insert(
                QStringLiteral("thumbnail"), QString::fromLatin1(row->thumbnailImage().toBase64()));
        row->setType(ChatMessage::FileAsset);
        row->setTime(QDateTime::currentDateTimeUtc());
        row->setLocalTmpFile(QString());
        row->setBody(QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Indented)));
        m_chatStore->updateChatMessage(row);
        m_refreshTimer.start();
    }
    offlineRowAnswered();
}

// ---- Deleting and reacting

data::ChatMessagePtr ChatService::buildOfflineRow(
    data::ChatMessage* item, ChatMessage::Type type, const QJsonObject& body)
{
    // The new row has a temporary name of its own; the message it is about is named inside the
    // body.
    auto row = data::ChatMessagePtr::create();
    row->setType(type);
    row->setEventId(temporaryEventId());
    // A reaction comes from the account. A deletion keeps the sender of the message it removes:
    // dispatchDeleteChatMessage() compares it with the account, and undoOfflineRow() needs it to
    // restore the message.
    row->setSender(type == ChatMessage::OfflineEmojiReaction ? account()->sharedFromThis() : item->sender());
    row->setReceiver(item->receiver());
    row->setOutbound(true);
    row->setTime(QDateTime::currentDateTimeUtc());
    row->setBody(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented)));
    return row;
}

// What happens depends on how far the message has got. An unsent text disappears locally, a text
// on its way is marked for later, an unsent file is handled by deleteUnsentFile(), and a sent
// message gets a deletion row in the queue.
void ChatService::sendDeleteChatMessage(data::ChatMessage* chatMessage)
{
    if (!chatMessage || !m_chatStore)
        return;
    if (chatMessage->type() == ChatMessage::OfflineMessage) {
        // Not on the server yet: the row goes, unless its request is out already; then the
        // deletion follows the server's answer.
        if (m_textInFlight && m_textInFlight->eventId() == chatMessage->eventId()) {
            qCDebug(lcChatService) << "Delete offline message on its way" << chatMessage->eventId();
            m_deleteWhenSent.insert(chatMessage->eventId());
            return;
        }
        qCDebug(lcChatService) << "Delete offline message" << chatMessage->eventId();
        m_chatStore->deleteChatMessage(chatMessage->eventId());
        return;
    }
    if (chatMessage->type() == ChatMessage::OfflineFileAsset) {
        deleteUnsentFile(chatMessage);
        return;
    }
    qCDebug(lcChatService) << "Delete message" << chatMessage->eventId();
    queueDeletion(chatMessage, ChatMessage::Message);
}

void ChatService::queueDeletion(data::ChatMessage* chatMessage, ChatMessage::Type type)
{
    const bool file = type == ChatMessage::FileAsset;
    const QString toast = file ? tr("Can't delete file") : tr("Can't delete message");
    const QString tag = file ? QStringLiteral("deleteFileFailed") : QStringLiteral("deleteMessageFailed");
    // The caller states which kind it expects. A message of another kind is refused with a toast,
    // because the server has separate requests for texts and files.
    if (chatMessage->type() != type) {
        qCCritical(lcChatService) << "Unhandled message type when building delete message.";
        qCWarning(lcChatService) << "Can't build delete message event";
        if (m_toastService)
            Q_EMIT m_toastService->warning(lcChatService(), toast, tag, kToastMs);
        return;
    }
    // The item as it was, so that it comes back should the server keep it.
    const QJsonObject kept { { QStringLiteral("id"), chatMessage->id() },
        { QStringLiteral("type"), int(type) }, { QStringLiteral("content"), chatMessage->body() },
        { QStringLiteral("time"), chatMessage->dateTime().toMSecsSinceEpoch() } };
    const data::ChatMessagePtr row = buildOfflineRow(chatMessage,
        file ? ChatMessage::OfflineDeleteAsset : ChatMessage::OfflineDeleteMessage,
        QJsonObject {
            { QStringLiteral("event_id"), chatMessage->eventId() }, { QStringLiteral("kept"), kept } });
    // The deletion row is written before the message is removed. If the write fails the message
    // stays visible; in the other order it would vanish here while the server was never asked.
    if (!m_chatStore->writeMessages({ row })) {
        qCWarning(lcChatService) << (file ? "Can't write offline delete asset to DB"
                                          : "Can't write offline delete message to DB");
        if (m_toastService)
            Q_EMIT m_toastService->warning(lcChatService(), toast, tag, kToastMs);
        return;
    }
    // The item leaves the chat at once; the row asks the server when the queue reaches it.
    m_chatStore->deleteChatMessage(chatMessage->eventId());
    m_refreshTimer.start();
    sendOldestOfflineChatMessage();
}

void ChatService::deleteUnsentFile(data::ChatMessage* chatMessage)
{
    // A file not uploaded yet: a running upload is stopped (its end removes the row and the
    // copy); a file whose asset request is out follows once it is answered.
    const QPointer<QNetworkReply> upload = m_uploads.value(chatMessage->eventId());
    if (upload) {
        qCDebug(lcChatService) << "Abort upload of" << chatMessage->eventId();
        // The abort makes the reply finish, possibly before this call returns, and
        // onUploadFinished() then removes the row. Nothing may be done to the row here afterwards.
        upload->abort();
        return;
    }
    if (m_fileInFlight == chatMessage->eventId()) {
        m_deleteWhenSent.insert(chatMessage->eventId());
        return;
    }
    qCDebug(lcChatService) << "Delete offline file" << chatMessage->eventId();
    // No request and no upload know this file, so the copy and the row can go at once.
    if (!chatMessage->localTmpFile().isEmpty())
        QFile::remove(chatMessage->localTmpFile());
    m_chatStore->deleteChatMessage(chatMessage->eventId());
    m_refreshTimer.start();
}

void ChatService::sendDeleteAsset(data::ChatMessage* chatMessage)
{
    if (!chatMessage || !m_chatStore)
        return;
    if (chatMessage->type() == ChatMessage::OfflineFileAsset
        || chatMessage->type() == ChatMessage::SharedImageAsset) {
        deleteUnsentFile(chatMessage);
        return;
    }
    qCDebug(lcChatService) << "Delete asset" << chatMessage->eventId();
    queueDeletion(chatMessage, ChatMessage::FileAsset);
}

void ChatService::dispatchDeleteAsset(const data::ChatMessagePtr& row)
{
    // The name to delete stands in the body; the row's own event id is a temporary one that the
    // server does not know.
    const QString eventId
        = QJsonDocument::fromJson(row->body().toUtf8()).object().value(QStringLiteral("event_id")).toString();
    qCDebug(lcChatService) << "Dispatching DeleteAssetRequest with event id" << eventId;
    ClientMessage request;
    request.mutable_deleteassetrequest()->set_name(eventId.toStdString());
    dispatchRow(
        row, request, ServerMessage::kDeleteAssetResponse,
        [this, row](const ServerMessage&) {
            if (m_toastService)
                Q_EMIT m_toastService->success(
                    lcChatService(), tr("File deleted"), QStringLiteral("fileDeleted"), kToastMs);
            // The count of refusals is kept by row name and ends with the row.
            m_refusals.remove(row->eventId());
            cleanupOfflineMessage(row.data());
            offlineRowAnswered();
        },
        [this, row](const QString& reason) {
            qCCritical(lcChatService) << "deleteAssetRequest failed:" << reason;
            offlineRowRefused(row, tr("Can't delete file"), QStringLiteral("deleteFileFailed"));
        });
}

void ChatService::sendEmojiReaction(data::ChatMessage* chatMessage, const QString& emoji, bool remove)
{
    if (!chatMessage || !m_chatStore)
        return;
    qCDebug(lcChatService) << "Send emoji reaction" << emoji << "to message" << chatMessage->eventId();
    const data::ChatMessagePtr row = buildOfflineRow(chatMessage, ChatMessage::OfflineEmojiReaction,
        QJsonObject { { QStringLiteral("event_id"), chatMessage->eventId() },
            { QStringLiteral("reaction"), emoji }, { QStringLiteral("remove"), remove } });
    // The row comes first: if it cannot be written, the chat is left unchanged. After that the
    // reaction shows at once, without waiting for the server, and undoOfflineRow() takes it back
    // in the store if it is refused.
    if (!m_chatStore->writeMessages({ row })) {
        qCWarning(lcChatService) << "Can't write emoji reaction message to DB";
        if (m_toastService)
            Q_EMIT m_toastService->warning(lcChatService(), tr("Can't send emoji reaction"),
                QStringLiteral("sendReactionFailed"), kToastMs);
        return;
    }
    QList<data::EmojiReaction> reactions = chatMessage->reactionsList();
    const QString own = account()->name();
    if (remove) {
        m_chatStore->deleteEmojiReaction(chatMessage->eventId(), row->eventId(), own, emoji);
        // Takes away only the account's own reaction with this emoji; the same emoji from others
        // stays.
        reactions.removeIf([&](const data::EmojiReaction& reaction) {
            return reaction.reaction() == emoji && reaction.sender() && reaction.sender()->name() == own;
        });
    } else {
        m_chatStore->writeEmojiReaction(chatMessage->eventId(), row->eventId(), own, emoji);
        reactions.append(data::EmojiReaction(account()->sharedFromThis(), emoji));
    }
    chatMessage->setReactionsList(reactions);
    m_refreshTimer.start();
    sendOldestOfflineChatMessage();
}

// The common way of deletions and reactions to the server. One of the two handlers runs for an
// answer or a refusal, and a request without either keeps the row queued. The handlers have to
// settle the row and end in offlineRowAnswered() or offlineRowRefused(), or m_offlineSendInFlight
// would stay set and the queue would stand still.
void ChatService::dispatchRow(const data::ChatMessagePtr& row, ClientMessage& request,
    ServerMessage::MsgCase answerCase, std::function<void(const ServerMessage&)> onAnswer,
    std::function<void(const QString&)> onRefused)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    auto answered = QSharedPointer<bool>::create(false);
    dispatcher->messageListener.addListener(
        answerCase, [answered, onAnswer, answerCase](const google::protobuf::MessageLite& payload) {
            *answered = true;
            // In protobuf the value of a oneof case is the number of its field. The case that
            // selects the listener therefore also finds the field to fill, and one method serves
            // several kinds of answer.
            ServerMessage message;
            // The envelope of the answer, rebuilt for the handler from its member.
            message.GetReflection()
                ->MutableMessage(&message, ServerMessage::descriptor()->FindFieldByNumber(int(answerCase)))
                ->CheckTypeAndMergeFrom(payload);
            onAnswer(message);
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [answered, onRefused](const qv::proto::base::Failure& failure) {
            *answered = true;
            onRefused(str(failure.message()));
        });
    const quint64 round = ++m_queueRound;
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, answered, row, round](const QString& reason, int) {
            if (*answered)
                return;
            qCWarning(lcChatService) << "Request of offline row" << row->eventId()
                                     << "got no answer:" << reason;
            offlineRowUnanswered(round);
        });
    dispatcher->sendMessage(request);
    sendOldestOfflineChatMessage();
}

// Reverses the local effect that a row had when it was queued. It does not remove the row itself;
// the callers do that afterwards.
void ChatService::undoOfflineRow(const data::ChatMessagePtr& row)
{
    const QJsonObject body = QJsonDocument::fromJson(row->body().toUtf8()).object();
    const QString eventId = body.value(QStringLiteral("event_id")).toString();
    switch (row->type()) {
    case ChatMessage::OfflineEmojiReaction: {
        const QString own = account()->name();
        const QString emoji = body.value(QStringLiteral("reaction")).toString();
        // A row that took a reaction away puts it back, and a row that added one deletes it.
        if (body.value(QStringLiteral("remove")).toBool())
            m_chatStore->writeEmojiReaction(eventId, row->eventId(), own, emoji);
        else
            m_chatStore->deleteEmojiReaction(eventId, row->eventId(), own, emoji);
        break;
    }
    case ChatMessage::OfflineDeleteMessage:
    case ChatMessage::OfflineDeleteAsset: {
        const QJsonObject kept = body.value(QStringLiteral("kept")).toObject();
        // Nothing is restored if the row holds no copy of the message, or if the message is in the
        // store again, for instance because the server's event brought it back.
        if (kept.isEmpty() || m_chatStore->findMessageByName(eventId))
            break;
        auto message = data::ChatMessagePtr::create();
        // The message returns with its old id, name and time, so that it takes its former place
        // instead of showing up as a new one.
        message->setId(kept.value(QStringLiteral("id")).toInteger());
        message->setType(ChatMessage::Type(kept.value(QStringLiteral("type")).toInt()));
        message->setEventId(eventId);
        message->setSender(row->sender());
        message->setReceiver(row->receiver());
        message->setOutbound(true);
        message->setBody(kept.value(QStringLiteral("content")).toString());
        message->setTime(
            QDateTime::fromMSecsSinceEpoch(kept.value(QStringLiteral("time")).toInteger(), Qt::UTC));
        if (!m_chatStore->writeMessages({ message }))
            qCWarning(lcChatService) << "Could not restore the message whose deletion was refused:"
                                     << eventId;
        break;
    }
    default:
        return;
    }
    m_refreshTimer.start();
}

void ChatService::offlineRowRefused(const data::ChatMessagePtr& row, const QString& toast, const QString& tag)
{
    // The first refusal finds no entry and counts from zero. Were the limit 3, the first two
    // refusals would lead to a pause and a new try, and the third would undo the row. The count is
    // held in memory, so a restart begins anew.
    const int refusals = ++m_refusals[row->eventId()];
    if (refusals >= maxRefusals) {
        // Refused again and again: the row would hold up the queue for good.
        m_refusals.remove(row->eventId());
        // The undo needs the body of the row, and the row has to be gone before the queue goes on,
        // hence this order.
        undoOfflineRow(row);
        m_chatStore->deleteChatMessage(row->eventId());
        if (m_toastService)
            Q_EMIT m_toastService->warning(lcChatService(), toast, tag, kToastMs);
        offlineRowAnswered();
        return;
    }
    // The same row is the oldest again; it is tried once more after the retry pause.
    m_offlineSendInFlight = false;
    m_queueRetry.start();
}

void ChatService::dispatchDeleteChatMessage(const data::ChatMessagePtr& row)
{
    // The deletion of somebody else's message stays local. The message was removed when the row
    // was written, so the row is dropped without a request.
    if (!row->sender() || row->sender()->name() != account()->name()) {
        m_chatStore->deleteChatMessage(row->eventId());
        offlineRowAnswered();
        return;
    }
    const QString eventId
        = QJsonDocument::fromJson(row->body().toUtf8()).object().value(QStringLiteral("event_id")).toString();
    qCDebug(lcChatService) << "Dispatching DeleteMessageRequest with event id" << eventId;
    ClientMessage request;
    request.mutable_deletemessagerequest()->set_name(eventId.toStdString());
    dispatchRow(
        row, request, ServerMessage::kDeleteMessageResponse,
        [this, row, eventId](const ServerMessage& answer) {
            // An answer settles the row whatever its outcome says. If the server keeps the
            // message, it is restored here and not asked about again; only a refusal as a Failure
            // goes through the repeated tries of offlineRowRefused().
            switch (answer.deletemessageresponse().outcome()) {
            case qv::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS:
                if (m_toastService)
                    Q_EMIT m_toastService->success(
                        lcChatService(), tr("Message deleted"), QStringLiteral("messageDeleted"), kToastMs);
                break;
            case qv::proto::chat::DeleteMessageResponse::OUTCOME_TOO_OLD:
                qCWarning(lcChatService) << "Could not delete message, message is too old:" << eventId;
                if (m_toastService)
                    Q_EMIT m_toastService->warning(lcChatService(), tr("Can't delete message"),
                        QStringLiteral("deleteMessageFailed"), kToastMs);
                undoOfflineRow(row);
                break;
            default:
                qCDebug(lcChatService) << "Some error occured, could not delete message:" << eventId;
                if (m_toastService)
                    Q_EMIT m_toastService->warning(lcChatService(), tr("Can't delete message"),
                        QStringLiteral("deleteMessageFailed"), kToastMs);
                undoOfflineRow(row);
                break;
            }
            m_refusals.remove(row->eventId());
            m_chatStore->deleteChatMessage(row->eventId());
            offlineRowAnswered();
        },
        [this, row](const QString& reason) {
            qCCritical(lcChatService) << "sendDeleteMessageRequest failed:" << reason;
            offlineRowRefused(row, tr("Can't delete message"), QStringLiteral("deleteMessageFailed"));
        });
}

void ChatService::dispatchEmojiReactionMessage(const data::ChatMessagePtr& row)
{
    const QJsonObject body = QJsonDocument::fromJson(row->body().toUtf8()).object();
    const QString eventId = body.value(QStringLiteral("event_id")).toString();
    const QString reaction = body.value(QStringLiteral("reaction")).toString();
    qCDebug(lcChatService) << "Dispatching CreateReactionRequest" << eventId << reaction;
    ClientMessage request;
    auto* create = request.mutable_createreactionrequest();
    create->set_name(eventId.toStdString());
    create->set_reaction(reaction.toStdString());
    create->set_remove(body.value(QStringLiteral("remove")).toBool());
    dispatchRow(
        row, request, ServerMessage::kCreateReactionResponse,
        [this, row, eventId](const ServerMessage& answer) {
            qCDebug(lcChatService) << "Dispatched CreateReactionRequest for event id" << eventId
                                   << ", response:" << answer.createreactionresponse().outcome();
            // The server answered but did not accept the reaction. The local change is taken back
            // and the row still ends below, so this outcome is not tried again either.
            if (answer.createreactionresponse().outcome()
                != qv::proto::chat::CreateReactionResponse::OUTCOME_SUCCESS) {
                if (m_toastService)
                    Q_EMIT m_toastService->warning(lcChatService(), tr("Can't send reaction"),
                        QStringLiteral("sendMessageFailed"), kToastMs);
                undoOfflineRow(row);
            }
            m_refusals.remove(row->eventId());
            m_chatStore->deleteChatMessage(row->eventId());
            offlineRowAnswered();
        },
        [this, row](const QString& reason) {
            qCCritical(lcChatService) << "Send CreateReactionRequest failed:" << reason;
            offlineRowRefused(row, tr("Can't send reaction"), QStringLiteral("sendMessageFailed"));
        });
}

// ---- Markers and typing

void ChatService::markAllRead(const QString& participant)
{
    const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(participant);
    if (!item) {
        qCDebug(lcChatService) << "Tried to send message seen event for unknown item with participant name"
                               << participant;
        return;
    }
    const bool online = canSendRequests();
    const bool unread
        = item->unreadMessages() > 0 || account()->conversation()->unreadMessagesFor(participant) > 0;
    // Spares the notice if nothing is unread and the server already has it. Offline this short cut
    // is not taken.
    if (!unread && online && m_chatStore
        && m_chatStore->isSeenMessagesEventAlreadySentForConversationWith(participant))
        return;
    const QString source = createMessageSource(participant);
    ClientMessage message;
    auto* seen = message.mutable_messagesseenevent();
    seen->set_source(source.toStdString());
    seen->set_target(
        (NameUtils::isGroupName(participant) ? NameUtils::participantToGroupName(source) : participant)
            .toStdString());
    // Read without a connection: the position is stored separately as read offline. After the next
    // fast-forward sendSeenMarkersForOfflineReadConversations() finds the chat by it and calls
    // this method again, this time online.
    if (unread && !online && m_chatStore) {
        if (NameUtils::isGroupName(participant))
            m_chatStore->setConversationOfflineSeenEventId(account()->name(), participant);
        else
            m_chatStore->setConversationOfflineSeenEventId(participant, source);
        updateUnreadCounters();
    }
    if (online && m_chatStore) {
        // The own seen position follows what was sent, so that a chat read offline counts as
        // read once the notice went out.
        if (NameUtils::isGroupName(participant))
            markConversationSeen(account()->name(), participant);
        else
            markConversationSeen(participant, account()->name());
    }
    m_connectionService->sendEvent(message);
}

void ChatService::markAllDisplayed(const QString& participant)
{
    if (participant.isEmpty())
        return;
    const QString source = createMessageSource(participant);
    ClientMessage message;
    auto* displayed = message.mutable_messagesdisplayedevent();
    displayed->set_source(source.toStdString());
    displayed->set_target(
        (NameUtils::isGroupName(participant) ? NameUtils::participantToGroupName(source) : participant)
            .toStdString());
    m_connectionService->sendEvent(message);
}

void ChatService::onSendTypingEvent(const QString& name)
{
    if (name.isEmpty())
        return;
    ClientMessage message;
    auto* typing = message.mutable_typingevent();
    typing->set_source(createMessageSource(name).toStdString());
    typing->set_target(name.toStdString());
    m_connectionService->sendEvent(message);
}

void ChatService::sendSeenMarkersForOfflineReadConversations()
{
    // Also called when a roster update ends without a live connection; the markers then wait for
    // the next fast-forward.
    if (account()->connectionState().value() != data::Account::ConnectionFastForward || !m_chatStore)
        return;
    const QStringList names = m_chatStore->findOfflineReadConversations();
    for (const QString& name : names)
        markAllRead(name);
}

// Moves the own seen position to the newest event of the pair. Returns false without a store,
// without any event, or if the position could not be written.
bool ChatService::markConversationSeen(const QString& sender, const QString& receiver)
{
    if (!m_chatStore)
        return false;
    const QString latest = m_chatStore->latestChatEventId(sender, receiver);
    if (latest.isEmpty())
        return false;
    // The store gives the bare id, but positions are kept as full event names: "17" becomes
    // "events/event-17".
    const bool ok = m_chatStore->setConversationSeenEventId(
        sender, receiver, QStringLiteral("events/event-%1").arg(latest));
    updateUnreadCounters();
    return ok;
}

} // namespace service
