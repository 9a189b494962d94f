// The chat service against the simulator on 127.0.0.120: the offline queue, received events,
// markers and typing notices, with the client database checked through sqlite3.
#include "ChatPeers.h"
#include "areas/ChatArea.h"
#include "areas/ContactArea.h"
#include "areas/EventArea.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/store/ChatMessageStore.h"
#include "support/ChatEvents.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"

#include <QSignalSpy>

using data::Account;
using pbxsim::ChatArea;
using pbxsim::PbxSimulator;
using qv::proto::message::ClientMessage;
using service::ChatService;
using service::SendMessageStatus;

using testsupport::textEvent;

namespace {

// Drives one chat service through queueing, sending, receiving, deleting and reacting, and checks
// each result from both sides: what the simulator recorded and what the client's database holds.
// The simulator, the services and the account are built once in initTestCase and shared by the
// cases, so rows, unread counts and the connection carry over from one to the next. Most steps
// finish in the event loop, which is why results are polled with QTRY macros, while a plain
// QCOMPARE right after a call checks its immediate effect. Cases that script the simulator's
// answers put the script back before they end.
constexpr int hostNumber = 120;
// The longest time, in milliseconds, that goOffline waits for the account to leave the online
// state.
constexpr int onlineTimeoutMs = 20000;
const QString kAccount = QStringLiteral("users/user-7");
const QString kBob = QStringLiteral("users/user-1");
const QString kGroup = QStringLiteral("groups/group-1");

} // namespace

// Qt Test runs the slots in the order of their declaration, and some cases rely on it. The first
// one needs the account still signed out and signs it in; markersAndTypingCarrySourceAndTarget
// marks as read the three texts that pushedEventsBecomeRowsAndOneNotification left unread.
class TestChatService : public QObject
{
    Q_OBJECT

private:
    // Owns the simulator and the services. The two pointers below come from its registry and have
    // to be released before it.
    std::unique_ptr<ServiceStack> f;
    QSharedPointer<ChatService> chat;
    QSharedPointer<service::store::ChatMessageStore> store;

    ChatArea* area() const { return f->sim->area<ChatArea>(); }
    QString dbPath() const { return f->account()->environment()->clientDbPath(); }

    // Gives one string per row with the columns joined by "|", such as "events/event-1|one|0". A
    // failed query is only logged, so the caller's comparison has to catch it; inside a QTRY macro
    // the query runs again at the next poll.
    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(dbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // The stored texts, waiting or delivered: a queued text has type 5 and gets type 0 once it has
    // become the server's message. The id settles the order of rows with the same time stamp.
    QStringList rows()
    {
        return db(
            "SELECT event_id, content, type FROM chatmessage WHERE type IN (0, 5) ORDER BY tmstmp, id;");
    }

    // Cuts the connection and keeps it down until goOnline is called. The account stays signed in,
    // so the client reconnects without another signIn.
    bool goOffline()
    {
        // The refusal has to be in place before the connections close, or a quick reconnect could
        // get through between the two calls.
        f->sim->refuseNextUpgrades(1000);
        f->sim->closeConnections();
        // The checks below say whether it came.
        (void)QTest::qWaitFor([this] { return !f->account()->isOnline(); }, onlineTimeoutMs);
        // Not being online isn't enough: a connection that is syncing or fast-forwarding is
        // already on its way back and doesn't count as offline.
        return !f->account()->isOnline() && f->connectionState() != Account::ConnectionSyncing
            && f->connectionState() != Account::ConnectionFastForward;
    }

    bool goOnline()
    {
        f->sim->refuseNextUpgrades(0);
        return f->waitOnline();
    }

    // Indexes of the received messages of a case, in arrival order.
    QList<int> positions(ClientMessage::MsgCase msgCase)
    {
        // The indexes count all received messages, not just those of this case, so the results of
        // two calls can be compared to see which request came first.
        QList<int> result;
        const QList<PbxSimulator::Received> received = f->sim->received();
        for (int i = 0; i < received.size(); ++i) {
            if (received.at(i).message.msg_case() == msgCase)
                result.append(i);
        }
        return result;
    }

    // Puts the user both in the live roster, where targets are looked up, and in the database,
    // whose roster table the marker query joins. A failed QVERIFY in here leaves only this helper;
    // the calling case is marked as failed but runs on.
    void addUser(const QString& name, const QString& fullName)
    {
        auto user = data::RosterUser::newShared(name);
        user->setFullName(fullName);
        user->setUsername(fullName.toLower());
        f->account()->roster()->addItem(user);
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(user));
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(
            hostNumber, ServiceStack::Services { { new service::store::ChatMessageStore, 100 } });
        store = f->registry.get<service::store::ChatMessageStore>();
        chat = f->registry.get<ChatService>();
        // Cases that wait for a row to be sent again need this interval to be short against the
        // five seconds that QTRY macros wait by default.
        chat->setQueueRetryInterval(200);
        QVERIFY(f->startSimulator());
        // Bob is in the server's contact list too: the contact service replaces the roster with it.
        setUpAliceAndBob(f->sim.get());
        // The account stays signed out here, because the first case has to write its texts before
        // there is any connection.
        QVERIFY(f->startSignedOut(kAccount));
        f->account()->setUsername(QStringLiteral("alice"));
        // The account needs a roster row of its own: the marker query in
        // receivedTypingAndMarkersReachTheOpenChat joins the sender to the roster table by this
        // name.
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(f->account()));
        addUser(kBob, QStringLiteral("Bob"));
    }

    void cleanupTestCase()
    {
        // These pointers share ownership of the services. Kept past f.reset(), they would hold the
        // services alive after the stack they belong to is gone.
        chat.reset();
        store.reset();
        f.reset();
    }

    // Has to stay the first case: it expects exactly three rows in the database and the server's
    // event names to start at events/event-1.
    void textsWrittenOfflineGoOutInOrderBeforeTheEventFetch()
    {
        QCOMPARE(chat->sendMessage(kBob, "one"), SendMessageStatus::Queued);
        QCOMPARE(chat->sendMessage(kBob, "two"), SendMessageStatus::Queued);
        QCOMPARE(chat->sendMessage(kBob, "three"), SendMessageStatus::Queued);
        // An empty text is turned down at once and leaves no row, so the count below stays at
        // three.
        QCOMPARE(chat->sendMessage(kBob, QString()), SendMessageStatus::NotSent);
        // A target that isn't in the roster gets its message parked outside the queue: it has no
        // row among those counted below and isn't sent at sign-in.
        QCOMPARE(chat->sendMessage("users/user-55", "later"), SendMessageStatus::WaitingForRoster);
        const QStringList offline = rows();
        QCOMPARE(offline.size(), 3);
        // Until the server has named a message, its row carries a local name that starts with
        // "tmp/message-".
        for (const QString& row : offline)
            QVERIFY2(row.startsWith("tmp/message-") && row.endsWith("|5"), qPrintable(row));

        QVERIFY(f->signIn());
        QTRY_COMPARE(area()->texts().size(), 3);
        QCOMPARE(area()->texts().at(0).second, QStringLiteral("one"));
        QCOMPARE(area()->texts().at(2).second, QStringLiteral("three"));
        const QList<int> sends = positions(ClientMessage::kSendMessageRequest);
        const QList<int> fetches = positions(ClientMessage::kGetEventsRequest);
        QVERIFY(!fetches.isEmpty());
        // If the three sends were received at positions 4, 5 and 6, the first fetch may come at 7
        // at the earliest. The check for an empty list above is needed because first() must not be
        // called on one.
        QVERIFY2(sends.last() < fetches.first(), "the event fetch came before the queue was empty");
        // The queued rows themselves change name and type. Had the fetched events been stored
        // beside them, there would be more than three rows.
        QTRY_COMPARE(rows(),
            QStringList({ "events/event-1|one|0", "events/event-2|two|0", "events/event-3|three|0" }));

        // The parked message goes out once its target is in the roster.
        addUser("users/user-55", "Late");
        chat->retryPendingRosterMessages();
        QTRY_COMPARE(area()->texts().size(), 4);
        QVERIFY(chat->takePendingRosterMessages().isEmpty());
    }

    void echoBeforeTheAnswerLeavesOneRow()
    {
        // The simulator now sends the event of the text ahead of the answer to the request, so the
        // client meets its own message before it knows the name the server gave it.
        area()->setEcho(ChatArea::Echo::BeforeAnswer);
        QCOMPARE(chat->sendMessage(kBob, "echoed first"), SendMessageStatus::Queued);
        QTRY_COMPARE(
            db("SELECT COUNT(*) FROM chatmessage WHERE content = 'echoed first';"), QStringList { "1" });
        // The count is already 1 while there is only the queued row. The final state can be read
        // only once the request has ended.
        QTRY_VERIFY(!chat->offlineSendInFlight());
        // "events/event-" is 13 characters long, so the comparison holds for whatever number the
        // server gave the event.
        QCOMPARE(db("SELECT type, substr(event_id, 1, 13) FROM chatmessage WHERE content = 'echoed first';"),
            QStringList { "0|events/event-" });
        area()->setEcho(ChatArea::Echo::AfterAnswer);
    }

    void refusedMessagesDisappearWithTheirToast_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("toast");
        // The two reasons differ only in the case of the first letter: just the lower-case one
        // gets the specific toast, the other falls back to the general one.
        QTest::newRow("forbidden") << "forbidden"
                                   << "You are not allowed to send a message";
        QTest::newRow("other") << "Forbidden"
                               << "Can't send message";
    }

    void refusedMessagesDisappearWithTheirToast()
    {
        QFETCH(QString, reason);
        QFETCH(QString, toast);
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        f->sim->setFailure(
            ClientMessage::kSendMessageRequest, qv::proto::base::Failure::FAILURE_UNKNOWN, reason);
        // ignoreMessage also makes the test fail if the message never comes, so it is set only for
        // the reason that is logged as critical.
        if (reason != "forbidden")
            QTest::ignoreMessage(QtCriticalMsg, qPrintable("sendMessageRequest failed: \"" + reason + "\""));
        QCOMPARE(chat->sendMessage(kBob, "refused"), SendMessageStatus::Queued);
        QTRY_COMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), toast);
        QTRY_COMPARE(db("SELECT COUNT(*) FROM chatmessage WHERE content = 'refused';"), QStringList { "0" });
        f->sim->resetScript(ClientMessage::kSendMessageRequest);
    }

    void anUnansweredRequestNeitherLosesTheRowNorStallsTheQueue()
    {
        f->sim->setNoReply(ClientMessage::kSendMessageRequest);
        const int before = int(area()->texts().size());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sendMessageRequest got no answer"));
        QCOMPARE(chat->sendMessage(kBob, "unanswered"), SendMessageStatus::Queued);
        // The dispatcher gives up after its time-out; the row stays and the queue is free again.
        QTRY_VERIFY_WITH_TIMEOUT(!chat->offlineSendInFlight(), 10000);
        // Type 5 shows that the row still counts as unsent after the time-out, which is what lets
        // the retry pick it up.
        QCOMPARE(db("SELECT type FROM chatmessage WHERE content = 'unanswered';"), QStringList { "5" });
        f->sim->resetScript(ClientMessage::kSendMessageRequest);
        // The retry sends the same row again, and it becomes the server's message.
        QTRY_COMPARE_WITH_TIMEOUT(
            db("SELECT type FROM chatmessage WHERE content = 'unanswered';"), QStringList { "0" }, 10000);
        // Only a lower bound, since the case doesn't fix how often the text goes out before it is
        // answered.
        QVERIFY(area()->texts().size() > before);
    }

    // A text that the server took on a live connection without its answer or its event coming
    // through: the events fetched after the time-out show it taken, and it is not sent again.
    void aTextTakenWithoutAnAnswerIsNotSentAgain()
    {
        QVERIFY(f->waitOnline());
        pbxsim::EventArea* events = f->sim->area<pbxsim::EventArea>();
        // The handler puts the text among the server's events but neither pushes it nor answers,
        // so the client can learn of it only by fetching events.
        f->sim->setHandler(ClientMessage::kSendMessageRequest, [events](const ClientMessage& request) {
            events->appendEvent(
                textEvent(kAccount, QString::fromStdString(request.sendmessagerequest().target()),
                    QString::fromStdString(request.sendmessagerequest().textmessage().message())));
            return QList<PbxSimulator::ServerMessage> {};
        });
        const qsizetype sendsBefore = f->received(ClientMessage::kSendMessageRequest).size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sendMessageRequest got no answer"));
        QCOMPARE(chat->sendMessage(kBob, "taken silently"), SendMessageStatus::Queued);
        QTRY_COMPARE_WITH_TIMEOUT(
            db("SELECT type, substr(event_id, 1, 13) FROM chatmessage WHERE content = 'taken silently';"),
            QStringList { "0|events/event-" }, 10000);
        // One more request than before means the text went out once; a retry after the time-out
        // would make it two.
        QCOMPARE(f->received(ClientMessage::kSendMessageRequest).size(), sendsBefore + 1);
        f->sim->resetScript(ClientMessage::kSendMessageRequest);
    }

    void pushedEventsBecomeRowsAndOneNotification()
    {
        data::Conversation* conversation = f->account()->conversation();
        QSignalSpy one(conversation, &data::Conversation::newChatMessage);
        QSignalSpy many(conversation, &data::Conversation::newChatMessages);
        QSignalSpy counters(conversation, &data::Conversation::unreadCountersChanged);
        qv::proto::message::ServerMessage events;
        for (const char* text : { "pushed 1", "pushed 2", "pushed 3" }) {
            auto event = textEvent(kBob, kAccount, QLatin1String(text));
            // text[7] is the digit at the end, so "pushed 1" to "pushed 3" are moved on by 1 to 3
            // seconds. That makes "pushed 3" clearly the newest, the one the notification has to
            // carry.
            event.mutable_update_time()->set_seconds(event.update_time().seconds() + text[7] - '0');
            // The push below uses the event as the area has stored it, not the local one, so that
            // pushed and fetched events agree.
            f->sim->area<pbxsim::EventArea>()->appendEvent(event);
            *events.mutable_eventsevent()->add_events() = f->sim->area<pbxsim::EventArea>()->events().last();
        }
        f->sim->push(events);
        QTRY_COMPARE(
            db("SELECT COUNT(*) FROM chatmessage WHERE content LIKE 'pushed %';"), QStringList { "3" });
        QTRY_COMPARE(one.size(), 1);
        QCOMPARE(many.size(), 0);
        QCOMPARE(one.first().at(0).value<data::ChatMessagePtr>()->body(), QStringLiteral("pushed 3"));
        QTRY_COMPARE(conversation->unreadMessagesFor(kBob), 3);
        // Displayed, not seen: the marker went out for the conversation.
        QTRY_VERIFY(area()->notices().contains("displayed " + kAccount + " " + kBob));
    }

    void markersAndTypingCarrySourceAndTarget()
    {
        // Without this, a notice recorded by an earlier case could satisfy the checks below.
        area()->clearRecord();
        chat->markAllRead(kBob);
        QTRY_VERIFY(area()->notices().contains("seen " + kAccount + " " + kBob));
        QTRY_COMPARE(f->account()->conversation()->unreadMessagesFor(kBob), 0);
        auto group = data::Group::newShared(kGroup, f->account());
        f->account()->roster()->addItem(group);
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeGroup(group, {}));
        f->account()->conversation()->setActiveParticipant(group);
        f->account()->conversation()->sendTypingEvent();
        // In a group the source is the account's participant name,
        // groups/group-1/participants/user-7, and not its user name as in a chat with one person.
        QTRY_VERIFY(area()->notices().contains("typing " + kGroup + "/participants/user-7 " + kGroup));
        // Leaves no chat active, so the next case starts by opening its own.
        f->account()->conversation()->setActiveParticipant(static_cast<data::RosterItem*>(nullptr));
    }

    void receivedTypingAndMarkersReachTheOpenChat()
    {
        data::Conversation* conversation = f->account()->conversation();
        conversation->setActiveParticipant(f->account()->roster()->findItem(kBob));
        qv::proto::message::ServerMessage typing;
        typing.mutable_typingevent()->set_source(kBob.toStdString());
        typing.mutable_typingevent()->set_target(kAccount.toStdString());
        f->sim->push(typing);
        QTRY_COMPARE(conversation->typingParticipantNames(), QVariantList { QStringLiteral("Bob") });

        // Bob saw up to the last event: the row of his position in the account's messages moves.
        qv::proto::event::Event seen;
        seen.set_source(kBob.toStdString());
        seen.set_target(kAccount.toStdString());
        seen.mutable_payload()->mutable_chat_messagesseen();
        f->sim->pushEvent(seen);
        // Read after the push, so this is the name of the seen event itself, and that is what the
        // marker row has to hold.
        const QString last = f->sim->lastEventName();
        QTRY_COMPARE(db("SELECT c.seen_event_id FROM chatmarker c JOIN roster r ON r.id = c.receiver_id "
                        "JOIN roster s ON s.id = c.sender_id WHERE r.name = '"
                         + kBob + "' AND s.name = '" + kAccount + "';"),
            QStringList { last });
        // A message from Bob ends his typing notice.
        f->sim->pushEvent(textEvent(kBob, kAccount, "done typing"));
        QTRY_VERIFY(conversation->typingParticipantNames().isEmpty());
        conversation->closeConversation();
    }

    void deletingQueuedTextsWhileOnline()
    {
        // The answers come late, so that "keep" is on its way while "drop" waits in the queue.
        f->sim->setReplyDelay(300);
        area()->clearRecord();
        const int before = int(area()->texts().size());
        QCOMPARE(chat->sendMessage(kBob, "keep then delete"), SendMessageStatus::Queued);
        QCOMPARE(chat->sendMessage(kBob, "drop"), SendMessageStatus::Queued);
        // The queue may still pause after the previous case's unanswered text: "keep" is on its way
        // once the server has it (its answer comes 300 ms later).
        QTRY_COMPARE(area()->texts().size(), before + 1);
        // Builds a message as a view would pass it, with the name its row has at the moment of the
        // call. It must run while the row exists; without one the name would be empty.
        auto rowOf = [&](const QString& text) {
            const QString id
                = db("SELECT event_id FROM chatmessage WHERE content = '" + text + "';").value(0);
            auto message = data::ChatMessagePtr::create();
            message->setEventId(id);
            message->setType(data::ChatMessage::OfflineMessage);
            message->setSender(f->account()->sharedFromThis());
            message->setReceiver(f->account()->roster()->findItem(kBob));
            message->setBody(text);
            return message;
        };
        chat->sendDeleteChatMessage(rowOf("drop").data()); // queued: gone before it is sent
        chat->sendDeleteChatMessage(rowOf("keep then delete").data()); // on its way: deleted after the answer
        // No wait here: the row of a text that was never sent goes within the call itself.
        QCOMPARE(db("SELECT COUNT(*) FROM chatmessage WHERE content = 'drop';"), QStringList { "0" });
        // The notice carries the server's name although the message was passed with its local one,
        // so the deletion did wait for the answer to the send.
        QTRY_VERIFY(std::any_of(area()->notices().cbegin(), area()->notices().cend(),
            [](const QString& notice) { return notice.startsWith("delete events/event-"); }));
        QTRY_COMPARE(db("SELECT COUNT(*) FROM chatmessage WHERE content IN ('keep then delete', 'drop');"),
            QStringList { "0" });
        QTRY_VERIFY(!store->findOldestOfflineMessage());
        // One text more than at the start: "drop" never reached the server.
        QCOMPARE(area()->texts().size(), before + 1);
        QCOMPARE(area()->texts().last().second, QStringLiteral("keep then delete"));
        f->sim->setReplyDelay(0);
    }

    // A deletion that the server refuses, again and again or as too old, brings the message back.
    void refusedDeletionsAreRetriedThenReported_data()
    {
        QTest::addColumn<bool>("tooOld");
        QTest::addColumn<int>("requests");
        // A plain refusal is tried again until the limit is reached, while "too old" is final and
        // takes a single request.
        QTest::newRow("refused") << false << int(ChatService::maxRefusals);
        QTest::newRow("too old") << true << 1;
    }

    void refusedDeletionsAreRetriedThenReported()
    {
        QFETCH(bool, tooOld);
        QFETCH(int, requests);
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        // The row's tag in the text keeps the two runs apart in the database, as in "undeletable
        // refused" and "undeletable too old".
        const QString text = QStringLiteral("undeletable %1").arg(QTest::currentDataTag());
        f->sim->pushEvent(textEvent(kAccount, kBob, text));
        QTRY_COMPARE(
            db("SELECT COUNT(*) FROM chatmessage WHERE content = '" + text + "';"), QStringList { "1" });
        const data::ChatMessagePtr sent = store->findMessageByName(f->sim->lastEventName());
        QVERIFY(sent);
        // The requests are counted from here, so those of earlier cases must be gone from the
        // record.
        f->sim->clearRecord();
        if (tooOld) {
            qv::proto::message::ServerMessage answer;
            answer.mutable_deletemessageresponse()->set_outcome(
                qv::proto::chat::DeleteMessageResponse::OUTCOME_TOO_OLD);
            f->sim->setReply(ClientMessage::kDeleteMessageRequest, answer);
        } else {
            f->sim->setFailure(
                ClientMessage::kDeleteMessageRequest, qv::proto::base::Failure::FAILURE_UNKNOWN, "nope");
            // Each call covers one logged line, so there has to be one for every refused request.
            for (int i = 0; i < requests; ++i)
                QTest::ignoreMessage(QtCriticalMsg, "sendDeleteMessageRequest failed: \"nope\"");
        }
        chat->sendDeleteChatMessage(sent.data());
        QTRY_COMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("Can't delete message"));
        QCOMPARE(positions(ClientMessage::kDeleteMessageRequest).size(), requests);
        QTRY_VERIFY(!store->findOldestOfflineMessage());
        // The message is back under its old name and as a delivered one, with nothing left of the
        // attempt.
        QCOMPARE(db("SELECT event_id, type FROM chatmessage WHERE content = '" + text + "';"),
            QStringList { sent->eventId() + "|0" });
        f->sim->resetScript(ClientMessage::kDeleteMessageRequest);
        // The queue goes on behind it.
        const QString after = QStringLiteral("after the refusals %1").arg(QTest::currentDataTag());
        QCOMPARE(chat->sendMessage(kBob, after), SendMessageStatus::Queued);
        QTRY_COMPARE(
            db("SELECT type FROM chatmessage WHERE content = '" + after + "';"), QStringList { "0" });
    }

    void reactionsGoOutAndComeBackAsTheServersRow()
    {
        f->sim->pushEvent(textEvent(kBob, kAccount, "react to me"));
        const QString target = f->sim->lastEventName();
        QTRY_VERIFY(store->findMessageByName(target));
        const data::ChatMessagePtr message = store->findMessageByName(target);
        area()->clearRecord();
        // The last argument tells whether the reaction is removed: false adds it, true takes it
        // back. The message object changes at once, before the server has answered.
        chat->sendEmojiReaction(message.data(), "+1", false);
        QCOMPARE(message->reactions(), QStringList { "+1" });
        QTRY_VERIFY(area()->notices().contains("react " + target + " +1"));
        // The server's reaction event takes the place of the local row.
        QTRY_COMPARE(db("SELECT substr(event_id, 1, 13) FROM emojireaction WHERE receiving_event_id = '"
                         + target + "';"),
            QStringList { "events/event-" });
        chat->sendEmojiReaction(message.data(), "+1", true);
        QVERIFY(message->reactionsList().isEmpty());
        QTRY_VERIFY(area()->notices().contains("unreact " + target + " +1"));
        QTRY_COMPARE(db("SELECT COUNT(*) FROM emojireaction WHERE receiving_event_id = '" + target + "';"),
            QStringList { "0" });

        // A reaction that the server refuses is taken back.
        qv::proto::message::ServerMessage refusal;
        refusal.mutable_createreactionresponse()->set_outcome(
            qv::proto::chat::CreateReactionResponse::OUTCOME_TOO_MANY_ELEMENTS);
        f->sim->setReply(ClientMessage::kCreateReactionRequest, refusal);
        chat->sendEmojiReaction(message.data(), "heart", false);
        // The local row is there right after the call, before the refusal can be handled. Without
        // this check, the zero below would also pass if no row had ever been written.
        QCOMPARE(db("SELECT COUNT(*) FROM emojireaction WHERE receiving_event_id = '" + target + "';"),
            QStringList { "1" });
        // Reactions go through the same queue as texts, so an empty queue means that the refusal
        // has been dealt with.
        QTRY_VERIFY(!store->findOldestOfflineMessage());
        QCOMPARE(db("SELECT COUNT(*) FROM emojireaction WHERE receiving_event_id = '" + target + "';"),
            QStringList { "0" });
        f->sim->resetScript(ClientMessage::kCreateReactionRequest);
    }

    // Also when a text was queued just before: its row has no server position yet.
    void aChatReadOfflineIsMarkedReadWhenBackOnline_data()
    {
        QTest::addColumn<QString>("queued");
        QTest::newRow("nothing queued") << QString();
        QTest::newRow("a text queued just before") << "queued before reading";
    }

    void aChatReadOfflineIsMarkedReadWhenBackOnline()
    {
        QFETCH(QString, queued);
        QVERIFY(f->waitOnline());
        // Brings the unread count to zero first, so that the single text pushed next makes it
        // exactly 1.
        chat->markAllRead(kBob);
        QTRY_COMPARE(f->account()->conversation()->unreadMessagesFor(kBob), 0);
        f->sim->pushEvent(textEvent(kBob, kAccount, "read me offline"));
        QTRY_COMPARE(f->account()->conversation()->unreadMessagesFor(kBob), 1);
        QVERIFY(goOffline());
        // Cleared only after the connection is down, so a "seen" notice found later must have been
        // sent after the return.
        area()->clearRecord();
        if (!queued.isEmpty())
            QCOMPARE(chat->sendMessage(kBob, queued), SendMessageStatus::Queued);
        chat->markAllRead(kBob);
        QCOMPARE(f->account()->conversation()->unreadMessagesFor(kBob), 0);
        // The store remembers the chat as read offline; the entry goes once the marker has been
        // delivered, which is checked after the reconnect.
        QCOMPARE(store->findOfflineReadConversations(), QStringList { kBob });
        QVERIFY(goOnline());
        QTRY_VERIFY(area()->notices().contains("seen " + kAccount + " " + kBob));
        QTRY_VERIFY(store->findOfflineReadConversations().isEmpty());
        // The events fetched on the way back must not make the text unread again.
        QCOMPARE(f->account()->conversation()->unreadMessagesFor(kBob), 0);
    }

    // Three texts of Bob while the connection is down come with the catch-up: summed up in one
    // notice of one chat, not the notice of the newest text. Bob's live text afterwards has its own.
    void aCatchUpOfOneChatIsSummedUp()
    {
        QVERIFY(f->waitOnline());
        data::Conversation* conversation = f->account()->conversation();
        chat->markAllRead(kBob);
        QTRY_COMPARE(conversation->unreadMessagesFor(kBob), 0);
        QVERIFY(goOffline());
        for (int i = 1; i <= 3; ++i) {
            auto event = textEvent(kBob, kAccount, QStringLiteral("while away %1").arg(i));
            event.mutable_update_time()->set_seconds(event.update_time().seconds() + i);
            // Appended but not pushed: the texts wait on the server until the client fetches them
            // after reconnecting.
            f->sim->area<pbxsim::EventArea>()->appendEvent(event);
        }
        // Both spies have to exist before the reconnect, as the notice may be emitted while
        // goOnline is still waiting.
        QSignalSpy one(conversation, &data::Conversation::newChatMessage);
        QSignalSpy many(conversation, &data::Conversation::newChatMessages);
        QVERIFY(goOnline());
        QTRY_COMPARE(many.size(), 1);
        // The signal carries the number of messages and the number of chats: three texts in one
        // chat. The outer parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(
            (QList<int> { many.first().at(0).toInt(), many.first().at(1).toInt() }), (QList<int> { 3, 1 }));
        QTRY_COMPARE(conversation->unreadMessagesFor(kBob), 3);
        f->sim->pushEvent(textEvent(kBob, kAccount, "live"));
        // This spy has been listening since before the reconnect, so a count of 1 also shows that
        // the catch-up gave no notice for a single text.
        QTRY_COMPARE(one.size(), 1);
        QCOMPARE(one.first().at(0).value<data::ChatMessagePtr>()->body(), QStringLiteral("live"));
        QCOMPARE(many.size(), 1);
    }
};

QTEST_MAIN(TestChatService)
#include "tst_chatservice.moc"
