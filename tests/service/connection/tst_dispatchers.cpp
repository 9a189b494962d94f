// The connection service and the request dispatchers over a scripted transport: the order in
// which a received message reaches the global table and the dispatcher, every way a request ends,
// and the message-log switch.
#include "cmd/base/Failure.h"
#include "cmd/base/Success.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/connection/AbstractConnectionTransport.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "util/ui/Callback.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using data::Account;
using ClientMessage = qv::proto::message::ClientMessage;
using ServerMessage = qv::proto::message::ServerMessage;

// Numbers what it is given (or refuses it) and keeps it; the test delivers the answers.
class ScriptedTransport : public service::AbstractConnectionTransport
{
    Q_OBJECT

public:
    using AbstractConnectionTransport::AbstractConnectionTransport;

    QString sendRequest(ClientMessage& msg) override
    {
        if (refuse)
            return {};
        if (msg.id() == 0)
            msg.set_id(next += 2);
        sent.append(msg);
        return QString::number(msg.id());
    }
    void sendEvent(const ClientMessage& msg) override { sent.append(msg); }
    void login() override { }
    void logout() override { ++logouts; }
    bool isConnected() const override { return true; }

    void deliver(const ServerMessage& msg) { emit serverMessageReceived(QString::number(msg.id()), msg); }
    void deliver(const CommandPtr& command) { emit commandReceived(command); }

    QList<ClientMessage> sent;
    quint64 next = 1;
    bool refuse = false;
    int logouts = 0;
};

class TestDispatchers : public QObject
{
    Q_OBJECT

    service::Registry registry;
    ScriptedTransport* transport = nullptr;
    QSharedPointer<service::ConnectionService> connection;

    Account* account() { return registry.accountShared().data(); }

    service::ServerMessageDispatcher* newDispatcher()
    {
        return new service::ServerMessageDispatcher(connection, this);
    }

    static ClientMessage contactsRequest()
    {
        ClientMessage msg;
        msg.mutable_getcontactlistrequest();
        return msg;
    }

private Q_SLOTS:
    void initTestCase()
    {
        transport = new ScriptedTransport(&registry);
        transport->setParent(this);
        service::ConnectionService::createAndRegister(&registry, transport);
        connection = registry.get<service::ConnectionService>();
        service::ConnectionTimings timings;
        timings.dispatcherTickMs = 20;
        timings.dispatcherBudget = 5;
        connection->setTimings(timings);
        registry.configureServices();
        registry.initServices();
    }

    void init()
    {
        account()->setConnectionState(Account::ConnectionFastForward);
        transport->sent.clear();
        transport->refuse = false;
    }

    // The global handler first, then the dispatcher's; the view sees progress, done, success.
    void answerReachesGlobalTableFirst()
    {
        QStringList order;
        connection->messageListener.addListener<qv::proto::contact::GetContactListResponse>(
            ServerMessage::kGetContactListResponse,
            [&order](
                const qv::proto::contact::GetContactListResponse&) { order << QStringLiteral("global"); });
        auto* dispatcher = newDispatcher();
        dispatcher->messageListener.addListener<qv::proto::contact::GetContactListResponse>(
            ServerMessage::kGetContactListResponse,
            [&order](const qv::proto::contact::GetContactListResponse&) {
                order << QStringLiteral("dispatcher");
            });
        util::ui::Callback callback;
        QStringList seen;
        connect(
            &callback, &util::ui::Callback::inProgress, this, [&] { seen << QStringLiteral("inProgress"); });
        connect(&callback, &util::ui::Callback::done, this, [&] { seen << QStringLiteral("done"); });
        connect(&callback, &util::ui::Callback::success, this, [&] { seen << QStringLiteral("success"); });
        connect(&callback, &util::ui::Callback::failure, this, [&] { seen << QStringLiteral("failure"); });
        dispatcher->connectCallback(&callback);
        ClientMessage request = contactsRequest();
        dispatcher->sendMessage(request);
        QCOMPARE(transport->sent.size(), 1);
        ServerMessage answer;
        answer.set_id(transport->sent.first().id());
        answer.mutable_getcontactlistresponse();
        transport->deliver(answer);
        QCOMPARE(order, (QStringList { QStringLiteral("global"), QStringLiteral("dispatcher") }));
        QCOMPARE(seen,
            (QStringList {
                QStringLiteral("inProgress"), QStringLiteral("done"), QStringLiteral("success") }));
        // Ended once: a second answer reaches only the global table.
        transport->deliver(answer);
        QCOMPARE(order.size(), 3);
    }

    // Every way a protobuf request ends.
    void endings_data()
    {
        QTest::addColumn<int>("answerCase"); // 0: no answer
        QTest::addColumn<bool>("failureHandler");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("code");
        // The reason is the sentence of the failure's reason, not the PBX's message.
        QTest::newRow("failure with handler")
            << int(ServerMessage::kFailure) << true << QStringLiteral("You are not allowed to do this.") << 9;
        QTest::newRow("failure without handler") << int(ServerMessage::kFailure) << false
                                                 << QStringLiteral("You are not allowed to do this.") << -1;
        QTest::newRow("unexpected case")
            << int(ServerMessage::kGetGroupResponse) << false
            << QStringLiteral("The PBX gave an answer that the client does not understand.") << 0;
        QTest::newRow("no answer") << 0 << false << QStringLiteral("The PBX did not answer in time.") << 0;
    }

    void endings()
    {
        QFETCH(int, answerCase);
        QFETCH(bool, failureHandler);
        QFETCH(QString, reason);
        QFETCH(int, code);
        QPointer<service::ServerMessageDispatcher> dispatcher = newDispatcher();
        bool handled = false;
        if (failureHandler) {
            dispatcher->messageListener.addListener<qv::proto::base::Failure>(
                ServerMessage::kFailure, [&handled](const qv::proto::base::Failure&) { handled = true; });
        }
        QSignalSpy failed(dispatcher.data(), &util::AbstractDispatcher::requestFailed);
        QSignalSpy abandoned(connection.data(), &service::ConnectionService::requestAbandoned);
        ClientMessage request = contactsRequest();
        dispatcher->sendMessage(request);
        const quint64 id = transport->sent.last().id();
        if (answerCase == ServerMessage::kFailure) {
            ServerMessage answer;
            answer.set_id(id);
            answer.mutable_failure()->set_message("denied");
            answer.mutable_failure()->set_reason(qv::proto::base::Failure::FAILURE_FORBIDDEN);
            transport->deliver(answer);
        } else if (answerCase == ServerMessage::kGetGroupResponse) {
            ServerMessage answer;
            answer.set_id(id);
            answer.mutable_getgroupresponse();
            transport->deliver(answer);
        }
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(
            failed.first().at(0).toString(), reason.contains(QLatin1String("%1")) ? reason.arg(id) : reason);
        QCOMPARE(failed.first().at(1).toInt(), code);
        QCOMPARE(handled, failureHandler);
        // Nothing waits for an answer any more, also when none ever came.
        QCOMPARE(abandoned.count(), 1);
        QCOMPARE(abandoned.first().first().toString(), QString::number(id));
        QTRY_VERIFY(dispatcher.isNull());
    }

    // Offline: at once when sent outside the states 8 to 11, at the first tick in states 0 to 2.
    void offline_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("send");
        QTest::newRow("connecting, sent") << int(Account::ConnectionConnecting) << true;
        QTest::newRow("loss, sent") << int(Account::ConnectionLoss) << true;
        QTest::newRow("disconnected, never sent") << int(Account::ConnectionDisconnected) << false;
    }

    void offline()
    {
        QFETCH(int, state);
        QFETCH(bool, send);
        account()->setConnectionState(Account::ConnectionStateEnum(state));
        auto* dispatcher = newDispatcher();
        QSignalSpy failed(dispatcher, &util::AbstractDispatcher::requestFailed);
        QSignalSpy abandoned(connection.data(), &service::ConnectionService::requestAbandoned);
        if (send) {
            ClientMessage request = contactsRequest();
            dispatcher->sendMessage(request);
            QCOMPARE(failed.count(), 1);
        }
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("You're offline"));
        QCOMPARE(failed.first().at(1).toInt(), 9584);
        QVERIFY(transport->sent.isEmpty());
        QCOMPARE(abandoned.count(), 0);
    }

    // A request the transport refuses ends with its time-out, not at once.
    void refusedByTransport()
    {
        transport->refuse = true;
        auto* dispatcher = newDispatcher();
        QSignalSpy failed(dispatcher, &util::AbstractDispatcher::requestFailed);
        QSignalSpy abandoned(connection.data(), &service::ConnectionService::requestAbandoned);
        QTest::ignoreMessage(QtWarningMsg, "Failed to send message, ClientMessage: getContactListRequest");
        ClientMessage request = contactsRequest();
        dispatcher->sendMessage(request);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!dispatcher->inProgress());
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("The PBX did not answer in time."));
        // It never went out under an id.
        QCOMPARE(abandoned.count(), 0);
    }

    void secondSendIsRefused()
    {
        auto* dispatcher = newDispatcher();
        ClientMessage first = contactsRequest();
        dispatcher->sendMessage(first);
        QTest::ignoreMessage(QtWarningMsg, "Request already in progress");
        ClientMessage second = contactsRequest();
        dispatcher->sendMessage(second);
        QCOMPARE(transport->sent.size(), 1);
        // Let the first request time out here, not under a later test's spies.
        QSignalSpy failed(dispatcher, &util::AbstractDispatcher::requestFailed);
        QTRY_COMPARE(failed.count(), 1);
    }

    void announcesUserRequests()
    {
        QSignalSpy announced(connection.data(), &service::ConnectionService::sendingRequest);
        ClientMessage request = contactsRequest();
        const QString id = connection->sendRequestInternal(request, true);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toString(), id);
        transport->refuse = true;
        ClientMessage refused = contactsRequest();
        QVERIFY(connection->sendRequestInternal(refused, true).isEmpty());
        QCOMPARE(announced.count(), 1);
    }

    // The legacy dispatcher: the reply is matched by iq id; a protobuf failure of that id counts
    // as a legacy failure.
    void legacyEndings_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("reason");
        QTest::newRow("success with listener") << QStringLiteral("success") << true << QString();
        QTest::newRow("legacy failure") << QStringLiteral("failure") << false << QStringLiteral("busy");
        QTest::newRow("protobuf failure") << QStringLiteral("protobuf") << false << QStringLiteral("refused");
        QTest::newRow("no answer, blocking")
            << QStringLiteral("none") << false << QStringLiteral("The PBX did not answer in time.");
    }

    void legacyEndings()
    {
        QFETCH(QString, reply);
        QFETCH(bool, succeeds);
        QFETCH(QString, reason);
        auto* dispatcher = new service::IQDispatcher(connection, this);
        int successes = 0;
        dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(
            [&successes](const qv::cmd::base::Success&) { ++successes; });
        QSignalSpy done(dispatcher, &util::AbstractDispatcher::requestSuccessful);
        QSignalSpy failed(dispatcher, &util::AbstractDispatcher::requestFailed);
        QSignalSpy abandoned(connection.data(), &service::ConnectionService::requestAbandoned);
        QSignalSpy announced(connection.data(), &service::ConnectionService::sendingRequest);
        const bool blocking = reply == QLatin1String("none");
        dispatcher->sendCommand(new qv::cmd::base::Success, blocking);
        QCOMPARE(transport->sent.size(), 1);
        QCOMPARE(announced.count(), blocking ? 1 : 0);
        const QString id = QString::number(transport->sent.first().id());
        QCOMPARE(dispatcher->sendCommandId(), id);
        if (reply == QLatin1String("success")) {
            auto answer = QSharedPointer<qv::cmd::base::Success>::create();
            answer->setIqId(id);
            transport->deliver(answer);
        } else if (reply == QLatin1String("failure")) {
            auto answer = QSharedPointer<qv::cmd::base::Failure>::create();
            answer->setIqId(id);
            answer->setMessage(QStringLiteral("busy"));
            answer->setCode(7);
            transport->deliver(answer);
        } else if (reply == QLatin1String("protobuf")) {
            ServerMessage answer;
            answer.set_id(id.toULongLong());
            answer.mutable_failure()->set_message("refused");
            transport->deliver(answer);
        } else {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^request timeout:"));
        }
        if (succeeds) {
            QCOMPARE(done.count(), 1);
            QCOMPARE(successes, 1);
        } else {
            QTRY_COMPARE(failed.count(), 1);
            QCOMPARE(failed.first().first().toString(), reason);
        }
        QCOMPARE(abandoned.count(), succeeds ? 0 : 1);
        if (!succeeds)
            QCOMPARE(abandoned.first().first().toString(), id);
    }

    // Outside the sending states a legacy command fails at once; in Loss with the send error.
    void legacyOffline_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("code");
        QTest::newRow("connecting") << int(Account::ConnectionConnecting) << 9584;
        QTest::newRow("loss") << int(Account::ConnectionLoss) << 0;
    }

    void legacyOffline()
    {
        QFETCH(int, state);
        QFETCH(int, code);
        account()->setConnectionState(Account::ConnectionStateEnum(state));
        auto* dispatcher = new service::IQDispatcher(connection, this);
        QSignalSpy failed(dispatcher, &util::AbstractDispatcher::requestFailed);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("^Failed to send command: iqId:  cmd: base::Success"));
        dispatcher->sendCommand(new qv::cmd::base::Success, false);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(1).toInt(), code);
        QVERIFY(transport->sent.isEmpty());
    }

    // An answer to a server request carries the request's id; offline nothing goes out.
    void responses()
    {
        qv::cmd::base::Success request;
        request.setIqId(QStringLiteral("17"));
        connection->sendResponse(request, new qv::cmd::base::Success);
        QCOMPARE(transport->sent.size(), 1);
        QCOMPARE(transport->sent.first().id(), quint64(17));
        account()->setConnectionState(Account::ConnectionLoss);
        QTest::ignoreMessage(QtWarningMsg, "Could not send response to 17: currently offline");
        connection->sendResponse(request, new qv::cmd::base::Success);
        QCOMPARE(transport->sent.size(), 1);
    }

    void logFilters()
    {
        ClientMessage typing;
        typing.mutable_typingevent();
        QVERIFY(!transport->shouldLogClientMessage(typing));
        QVERIFY(transport->shouldLogClientMessage(contactsRequest()));
        ServerMessage events;
        events.mutable_eventsevent();
        QVERIFY(!transport->shouldLogServerMessage(events));
        ServerMessage failure;
        failure.mutable_failure();
        QVERIFY(transport->shouldLogServerMessage(failure));
    }

    // Complete logging follows debug mode, unless the variable keeps it on.
    void logMessagesSwitch()
    {
        account()->environment()->setClientSideDebugMode(true);
        QVERIFY(connection->logMessages());
        account()->environment()->setClientSideDebugMode(false);
        QVERIFY(!connection->logMessages());
    }
};

QTEST_GUILESS_MAIN(TestDispatchers)
#include "tst_dispatchers.moc"
