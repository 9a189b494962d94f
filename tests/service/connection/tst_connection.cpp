// The transport and its state machine against the PBX simulator: coming online with stored
// credentials, request numbering, the ways a connection fails and recovers, sleep and calls.
#include "ConnectionFixture.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "proto/Envelope.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/connection/StoredCredentials.h"
#include "support/DeviceFixture.h"
#include "util/token/ApiToken.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <optional>

using data::Account;
using pbxsim::PbxSimulator;
using ClientMessage = qv::proto::message::ClientMessage;
using ServerMessage = qv::proto::message::ServerMessage;

namespace {

constexpr int hostNumber = 30;
constexpr int onlineTimeoutMs = 20000;

QByteArray header(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    QList<int> m_states;
    // The typing events' handler of the burst case; none elsewhere.
    std::function<void(const qv::proto::chat::TypingEvent&)> m_onTyping;

    // Pushes count typing events from "s0", "s1", ... in one turn of the server.
    void pushTypingBurst(int count)
    {
        for (int i = 0; i < count; ++i) {
            ServerMessage message;
            message.mutable_typingevent()->set_source(QStringLiteral("s%1").arg(i).toStdString());
            QCOMPARE(f->sim->push(message), 1);
        }
    }

    static QStringList burstSources(int count)
    {
        QStringList sources;
        for (int i = 0; i < count; ++i)
            sources.append(QStringLiteral("s%1").arg(i));
        return sources;
    }

    bool waitOnline(int timeoutMs = onlineTimeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (f->state() != QLatin1String("FastForward") && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return f->state() == QLatin1String("FastForward");
    }

    // Every id the client sent, in order.
    QList<quint64> clientIds() const
    {
        QList<quint64> ids;
        for (const PbxSimulator::Received& received : f->sim->received()) {
            if (received.id != 0)
                ids.append(received.id);
        }
        return ids;
    }

    // A call on the local softphone (or another device).
    QSharedPointer<data::call::Phonecall> addCall(bool softphone)
    {
        const data::DevicePtr device
            = DeviceFixture::device(softphone ? DeviceFixture::softphone(17, QStringLiteral("softphone"),
                                        QStringLiteral("1001"), QStringLiteral("secret"))
                                              : DeviceFixture::desk(11, QStringLiteral("desk")));
        auto call = QSharedPointer<data::call::Phonecall>::create();
        call->setCurrentDevice(device);
        f->account()->calls()->addNewCall(call);
        return call;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        // The watchdog's own cases need its short rhythm.
        f->connection->setTimings(fastTimings());
        f->connection->messageListener.addListener<qv::proto::chat::TypingEvent>(ServerMessage::kTypingEvent,
            std::function<void(const qv::proto::chat::TypingEvent&)>(
                [this](const qv::proto::chat::TypingEvent& event) {
                    if (m_onTyping)
                        m_onTyping(event);
                }));
        QVERIFY(f->startSimulator());
        connect(f->account(), &Account::connectionStateChanged, this,
            [this] { m_states.append(f->connectionState()); });
        f->start();
        auto settings = f->registry.get<service::SettingsStore>();
        QTRY_COMPARE(f->account()->storeState(), Account::StoreReady);
        // The machine starts with the loaded secrets: store the login before that happens.
        QVERIFY(f->state().isEmpty() || f->state() == QLatin1String("Initial")
            || f->state() == QLatin1String("FailurePermanent"));
    }

    void cleanup()
    {
        if (!f)
            return;
        f->sim->clearFaults();
        for (const auto msgCase : { ClientMessage::kCreateSessionRequest, ClientMessage::kGetEventsRequest })
            f->sim->resetScript(msgCase);
        const QList<QSharedPointer<data::call::Phonecall>> calls = f->account()->calls()->allCalls();
        for (const auto& call : calls)
            call->markFinished(false);
    }

    // A first start with the legacy login in the settings table: the client authenticates with
    // it, opens the WebSocket with the token, shakes hands and synchronises.
    void comesOnlineWithStoredLogin()
    {
        auto settings = f->registry.get<service::SettingsStore>();
        // Without credentials the machine waits for the user.
        QTRY_COMPARE(f->state(), QStringLiteral("FailurePermanent"));
        QCOMPARE(f->connectionState(), int(Account::ConnectionNoCredentials));
        f->storeLegacyLogin(settings.data());
        // As at the next start: the secrets are read again.
        f->secrets->load();
        // What the login views do once credentials exist: load them and ask for a connection.
        QVERIFY(service::loadStoredCredentials(
            settings.data(), f->secrets, *f->account()->environment(), QDateTime::currentDateTimeUtc()));
        m_states.clear();
        emit f->machine->enterConnectingState();
        QVERIFY(waitOnline());
        QCOMPARE(m_states,
            (QList<int> { Account::ConnectionConnecting, Account::ConnectionHandShake,
                Account::ConnectionSyncing, Account::ConnectionFastForward }));

        // The authentication: headers and body as the server expects them.
        const QList<PbxSimulator::AuthRecord> auths = f->sim->authRequests();
        QCOMPARE(auths.size(), 1);
        const PbxSimulator::AuthRecord& auth = auths.first();
        QVERIFY(QRegularExpression(QStringLiteral("^quvera_Client / \\S+ \\(Linux .*\\) [0-9a-f]{32}$"))
                    .match(QString::fromUtf8(header(auth.headers, "User-Agent")))
                    .hasMatch());
        QCOMPARE(header(auth.headers, "Content-Type"), QByteArray("application/x-protobuf"));
        QCOMPARE(header(auth.headers, "Accept"), QByteArray("application/x-protobuf"));
        QCOMPARE(header(auth.headers, "Authorization"), "Basic " + QByteArray("alice:secret").toBase64());
        QVERIFY(auth.decoded);
        const qv::proto::auth::AuthRequestV3& v3 = auth.request.v3();
        QCOMPARE(QString::fromStdString(v3.instance_name()), f->sim->instanceName());
        QCOMPARE(v3.token_durability(), qv::proto::auth::DURABILITY_EXTENDED);
        QCOMPARE(v3.client_features_size(), 4);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                    .match(QString::fromStdString(v3.last_known_client_identifier()))
                    .hasMatch());
        QCOMPARE(v3.app_info().linux_app_info().os(), std::string("linux"));
        QCOMPARE(auth.status, 200);

        // The upgrade carries the token as its subprotocol, and nothing else of it.
        const QList<PbxSimulator::UpgradeRecord> upgrades = f->sim->upgrades();
        QCOMPARE(upgrades.size(), 1);
        // Qt writes the list with a blank after the comma.
        const QByteArray protocol
            = header(upgrades.first().headers, "Sec-WebSocket-Protocol").replace(' ', "");
        QCOMPARE(protocol, "x-ws-authorization," + f->account()->environment()->apiToken().jwt().toUtf8());
        QVERIFY(header(upgrades.first().headers, "Authorization").isEmpty());

        // The session request is the first frame, with id 3; the ids stay odd and increase.
        const QList<PbxSimulator::Received> received = f->sim->received();
        QVERIFY(!received.isEmpty());
        QCOMPARE(received.first().message.msg_case(), ClientMessage::kCreateSessionRequest);
        QCOMPARE(received.first().id, quint64(3));
        QCOMPARE(received.first().message.createsessionrequest().runtime_app_info().runtime_app_info_case(),
            qv::proto::api::RuntimeAppInfo::kLinuxRuntimeAppInfo);
        const QList<quint64> ids = clientIds();
        for (qsizetype i = 1; i < ids.size(); ++i) {
            QVERIFY(ids.at(i) % 2 == 1);
            QVERIFY(ids.at(i) > ids.at(i - 1));
        }

        // The legacy login is gone from the settings; the connection's keys are there.
        QVERIFY(!settings->keyExists(QStringLiteral("loginDetails~username")));
        QVERIFY(!settings->keyExists(QStringLiteral("loginDetails~password")));
        QCOMPARE(settings->getValueAsString(QStringLiteral("connection~server")), f->sim->hostName());
        QCOMPARE(
            settings->getValueAsString(QStringLiteral("connection~instanceName")), f->sim->instanceName());
        QVERIFY(!settings->getValueAsString(QStringLiteral("connection~apitoken")).isEmpty());
    }

    // A dropped connection is a temporary failure: the client reconnects with its token, without
    // asking the server for a new one, and goes on numbering where it was.
    void reconnectsAfterTheServerClosed()
    {
        QVERIFY(waitOnline());
        f->sim->clearRecord();
        f->sim->closeConnections();
        QTRY_VERIFY(f->state() != QLatin1String("FastForward"));
        QVERIFY(waitOnline());
        QVERIFY(f->sim->authRequests().isEmpty());
        const QList<quint64> ids = clientIds();
        QVERIFY(!ids.isEmpty());
        QVERIFY(ids.first() > 3);
    }

    void requestNumbering()
    {
        QVERIFY(waitOnline());
        ClientMessage first;
        first.mutable_getcontactlistrequest();
        const QString a = f->transport->sendRequest(first);
        ClientMessage preset;
        preset.set_id(42);
        preset.mutable_getcontactlistrequest();
        QCOMPARE(f->transport->sendRequest(preset), QStringLiteral("42"));
        ClientMessage second;
        second.mutable_getcontactlistrequest();
        const QString b = f->transport->sendRequest(second);
        QCOMPARE(b.toULongLong(), a.toULongLong() + 2);

        // An event goes out without an id and returns none.
        ClientMessage event;
        event.mutable_setruntimeappinfoevent();
        const qsizetype before = f->sim->received().size();
        f->transport->sendEvent(event);
        // Other messages of the client may come after it.
        const auto sentEvent = [this, before]() -> std::optional<PbxSimulator::Received> {
            const QList<PbxSimulator::Received> received = f->sim->received();
            for (qsizetype i = before; i < received.size(); ++i) {
                if (received.at(i).message.msg_case() == ClientMessage::kSetRuntimeAppInfoEvent)
                    return received.at(i);
            }
            return std::nullopt;
        };
        QTRY_VERIFY(sentEvent().has_value());
        QCOMPARE(sentEvent()->id, quint64(0));
    }

    // Outside the sending states only the session request goes out.
    void refusesRequestsOutsideItsStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("silent");
        QTest::newRow("handshake") << int(Account::ConnectionHandShake) << false;
        QTest::newRow("no event replication") << int(Account::ConnectionNoEventReplication) << false;
        QTest::newRow("handshake, silent") << int(Account::ConnectionHandShake) << true;
    }

    void refusesRequestsOutsideItsStates()
    {
        QFETCH(int, state);
        QFETCH(bool, silent);
        QVERIFY(waitOnline());
        f->account()->setConnectionState(Account::ConnectionStateEnum(state));
        ClientMessage request;
        request.mutable_getcontactlistrequest();
        if (!silent) {
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                    "Tried to send request in invalid connection state \"getContactListRequest\""));
        } else {
            QTest::failOnWarning(QRegularExpression("Tried to send"));
        }
        QCOMPARE(f->transport->sendRequest(request, silent), QString());
        ClientMessage session;
        session.mutable_createsessionrequest();
        QVERIFY(!f->transport->sendRequest(session, silent).isEmpty());
        f->account()->setConnectionState(Account::ConnectionFastForward);
    }

    // A frame that does not decode is dropped whole: no id, no dispatch; the connection stays.
    void dropsUndecodableFrames()
    {
        QVERIFY(waitOnline());
        QSignalSpy responses(f->connection, &service::ConnectionService::receivedResponse);
        QSignalSpy frames(f->transport, &service::WebSocketConnectionTransport::binaryMessageReceived);
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("Could not parse protobuf bytes into ServerMessage!"));
        // A failure with the id 30583 and a message of invalid UTF-8: protobuf would leave the id
        // decoded.
        QByteArray frame
            = QByteArray::fromHex("08f7ee01") + QByteArray::fromHex("5a04") + QByteArray::fromHex("2a02c328");
        QCOMPARE(f->sim->pushFrame(frame), 1);
        QTRY_VERIFY(frames.contains(QVariantList { frame }));
        QVERIFY(!responses.contains(QVariantList { QStringLiteral("30583") }));
        QCOMPARE(f->state(), QStringLiteral("FastForward"));
    }

    // A burst of frames that take their time to handle takes turns of the event loop: the due
    // timers run between its parts, and no frame is lost or comes out of order. Frames still
    // waiting when the server closes are handled before the failure is reported.
    void longBurstTakesTurns()
    {
        QVERIFY(waitOnline());
        constexpr int burst = 40;
        QStringList handled;
        m_onTyping = [&handled](const qv::proto::chat::TypingEvent& event) {
            handled.append(QString::fromStdString(event.source()));
            QElapsedTimer work;
            work.start();
            while (work.elapsed() < 2) { }
        };
        // What was handled at each turn of the timers.
        QList<qsizetype> atTicks;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, this, [&] { atTicks.append(handled.size()); });
        tick.start();
        pushTypingBurst(burst);
        QTRY_COMPARE(handled.size(), qsizetype(burst));
        tick.stop();
        QCOMPARE(handled, burstSources(burst));
        qsizetype mostInOneGap = 0;
        for (qsizetype i = 1; i < atTicks.size(); ++i)
            mostInOneGap = std::max(mostInOneGap, atTicks[i] - atTicks[i - 1]);
        QVERIFY2(mostInOneGap <= burst / 4, QByteArray::number(mostInOneGap).constData());

        handled.clear();
        qsizetype atFailure = -1;
        const QMetaObject::Connection failure
            = connect(f->transport, &service::WebSocketConnectionTransport::failed, this, [&] {
                  if (atFailure < 0)
                      atFailure = handled.size();
              });
        pushTypingBurst(burst);
        f->sim->closeConnections();
        QTRY_VERIFY(atFailure >= 0);
        disconnect(failure);
        QCOMPARE(atFailure, qsizetype(burst));
        QCOMPARE(handled, burstSources(burst));
        m_onTyping = nullptr;
        QVERIFY(waitOnline());
    }

    // An upgrade the server refuses, holds, or completes with a subprotocol the client never
    // offered does not bring the client up on that socket; it tries again and comes online.
    void misbehavingUpgrades_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("wrong subprotocol") << QStringLiteral("subprotocol");
        QTest::newRow("refused 503") << QStringLiteral("503");
        QTest::newRow("refused 401") << QStringLiteral("401");
        QTest::newRow("held") << QStringLiteral("stall");
    }

    void misbehavingUpgrades()
    {
        QFETCH(QString, kind);
        QVERIFY(waitOnline());
        f->sim->clearRecord();
        if (kind == QLatin1String("subprotocol"))
            f->sim->answerNextUpgradeWithWrongSubprotocol();
        else if (kind == QLatin1String("stall"))
            f->sim->injectFault(PbxSimulator::FaultPoint::Upgrade, PbxSimulator::FaultKind::Stall);
        else
            f->sim->refuseNextUpgrades(1, kind.toInt());
        f->sim->closeConnections();
        QTRY_VERIFY(f->state() != QLatin1String("FastForward"));
        QVERIFY(waitOnline());
        QVERIFY(f->sim->upgrades().size() >= 2);
        // Only the good upgrade carried the session: one session request.
        int sessions = 0;
        for (const PbxSimulator::Received& received : f->sim->received())
            sessions += received.message.msg_case() == ClientMessage::kCreateSessionRequest;
        QCOMPARE(sessions, 1);
    }

    // A token the server refuses at the upgrade on both routes is not tried again: the machine
    // waits for the user with the credentials invalid and the token gone.
    void tokenRefusedOnBothRoutes()
    {
        QVERIFY(waitOnline());
        f->sim->clearRecord();
        f->sim->refuseNextUpgrades(1000, 401);
        f->sim->closeConnections();
        QTRY_COMPARE_WITH_TIMEOUT(f->state(), QStringLiteral("FailurePermanent"), onlineTimeoutMs);
        QCOMPARE(f->connectionState(), int(Account::ConnectionCredentialsInvalid));
        QCOMPARE(f->sim->upgrades().size(), 2);
        QVERIFY(f->account()->environment()->apiToken().isEmpty());

        f->sim->refuseNextUpgrades(0);
        QVERIFY(f->goOnline());
    }

    // A refused session ends the handshake as a failed connection, and the client tries again.
    void sessionRefusedIsAFailedConnection()
    {
        QVERIFY(waitOnline());
        f->sim->injectFault(PbxSimulator::FaultPoint::Handshake, PbxSimulator::FaultKind::Refuse);
        QSignalSpy failures(f->transport, &service::WebSocketConnectionTransport::failed);
        f->sim->closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(f->machine->lastFailure().has_value() || failures.count() > 0, 10000);
        QVERIFY(waitOnline());
        QVERIFY(!f->sim->hasPendingFaults());
    }

    // A handshake or a synchronisation without answer ends in time.
    void unansweredStagesTimeOut_data()
    {
        QTest::addColumn<int>("requestCase");
        QTest::newRow("session") << int(ClientMessage::kCreateSessionRequest);
        QTest::newRow("events") << int(ClientMessage::kGetEventsRequest);
    }

    void unansweredStagesTimeOut()
    {
        QFETCH(int, requestCase);
        QVERIFY(waitOnline());
        f->sim->setNoReply(ClientMessage::MsgCase(requestCase));
        QSignalSpy entered(f->machine, &service::TransportStateMachine::stateEntered);
        f->sim->closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(entered.contains(QVariantList { QStringLiteral("FailureTemporary") }), 5000);
        entered.clear();
        QTRY_VERIFY_WITH_TIMEOUT(
            entered.contains(QVariantList { QStringLiteral("FailureTemporary") }), 10000);
        f->sim->resetScript(ClientMessage::MsgCase(requestCase));
        QVERIFY(waitOnline());
    }

    // A silent server (no frames, no pongs) is detected and its socket replaced; during calls the
    // tighter rhythm applies.
    void watchdogReplacesASilentServer_data()
    {
        QTest::addColumn<bool>("inCall");
        QTest::newRow("idle") << false;
        QTest::newRow("in call") << true;
    }

    void watchdogReplacesASilentServer()
    {
        QFETCH(bool, inCall);
        QVERIFY(waitOnline());
        if (inCall)
            addCall(false);
        const service::ConnectionTimings timings = f->connection->timings();
        const util::WebSocketWatchdog::Rhythm rhythm = inCall ? timings.watchdogInCall : timings.watchdogIdle;
        QCOMPARE(f->transport->watchdog()->timeoutInterval(), rhythm.timeoutMs);
        QVERIFY(f->transport->watchdog()->pingInterval() >= rhythm.pingMinMs);
        QVERIFY(f->transport->watchdog()->pingInterval() <= rhythm.pingMaxMs);

        const QList<int> before = f->sim->connections();
        QSignalSpy timeouts(f->transport->watchdog(), &util::WebSocketWatchdog::watchdogTimeout);
        QElapsedTimer silent;
        silent.start();
        f->sim->stallConnections();
        QVERIFY(timeouts.wait(5000));
        // Detected within the time-out (counted from the last frame or pong before the silence).
        QVERIFY(silent.elapsed() <= rhythm.timeoutMs + 1000);
        QVERIFY(waitOnline());
        // A new socket, not the silent one.
        QVERIFY(!f->sim->connections().isEmpty());
        QVERIFY(f->sim->connections().first() > before.value(0));
    }

    // During a call a drop is a loss: reconnect within about a second, the softphone's call is
    // marked for recovery, the loss rounds restart with the next handshake.
    void lossDuringCall()
    {
        QVERIFY(waitOnline());
        const auto softphoneCall = addCall(true);
        const auto deskCall = addCall(false);
        QSignalSpy entered(f->machine, &service::TransportStateMachine::stateEntered);
        f->sim->closeConnections();
        QTRY_VERIFY(entered.contains(QVariantList { QStringLiteral("Loss") }));
        QVERIFY(softphoneCall->isLossRecoveryEnabled());
        QVERIFY(!deskCall->isLossRecoveryEnabled());
        QVERIFY(waitOnline());
        QCOMPARE(f->machine->lossRounds(), quint32(0));
    }

    // Permanent failures and the server's wait are no loss, even during calls.
    void serverVerdictsDuringCall_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("expectedState");
        QTest::addColumn<int>("connectionState");
        QTest::newRow("retry later") << int(qv::proto::api::ApiError::OUTCOME_RETRY_LATER)
                                     << QStringLiteral("FailureTemporary")
                                     << int(Account::ConnectionFailedRateLimit);
        QTest::newRow("reauthenticate")
            << int(qv::proto::api::ApiError::OUTCOME_REAUTHENTICATE) << QStringLiteral("FailurePermanent")
            << int(Account::ConnectionCredentialsInvalid);
        QTest::newRow("client too old")
            << int(qv::proto::api::ApiError::OUTCOME_CLIENT_TOO_OLD) << QStringLiteral("FailurePermanent")
            << int(Account::ConnectionError);
    }

    void serverVerdictsDuringCall()
    {
        QFETCH(int, outcome);
        QFETCH(QString, expectedState);
        QFETCH(int, connectionState);
        QVERIFY(waitOnline());
        addCall(true);
        QSignalSpy entered(f->machine, &service::TransportStateMachine::stateEntered);
        QSignalSpy updateChecks(f->machine, &service::TransportStateMachine::scheduleImmediateUpdateCheck);
        ServerMessage error;
        error.mutable_apierror()->set_outcome(qv::proto::api::ApiError::Outcome(outcome));
        error.mutable_apierror()->set_retry_later(2);
        f->sim->push(error);
        QTRY_VERIFY(entered.contains(QVariantList { expectedState }));
        QVERIFY(!entered.contains(QVariantList { QStringLiteral("Loss") }));
        QCOMPARE(f->connectionState(), connectionState);
        if (outcome == qv::proto::api::ApiError::OUTCOME_RETRY_LATER) {
            // Blocked for the server's two seconds, then back.
            QVERIFY(f->machine->blockedUntil().isValid());
            QVERIFY(waitOnline());
            return;
        }
        QCOMPARE(updateChecks.count(), outcome == qv::proto::api::ApiError::OUTCOME_CLIENT_TOO_OLD ? 1 : 0);
        // The token is gone; the login details bring the client back when the user asks.
        QVERIFY(f->account()->environment()->apiToken().isEmpty());
        f->setLoginDetails();
        emit f->machine->enterConnectingState();
        QVERIFY(waitOnline());
    }

    // Asleep, the client is disconnected; awake, it connects at once.
    void sleepAndWake()
    {
        QVERIFY(waitOnline());
        f->sleepMonitor->sleep();
        QTRY_COMPARE(f->state(), QStringLiteral("Sleep"));
        QCOMPARE(f->connectionState(), int(Account::ConnectionDisconnected));
        QTRY_VERIFY(!f->transport->isConnected());
        QTRY_VERIFY(f->sim->connections().isEmpty());
        f->sleepMonitor->wake();
        QVERIFY(waitOnline());
    }

    // A token whose WebSocket address is not wss:// is not used.
    void refusesAnUnencryptedWebSocketAddress()
    {
        QVERIFY(waitOnline());
        const util::token::ApiToken good = f->account()->environment()->apiToken();
        QJsonObject claims;
        claims.insert(QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + 600);
        claims.insert(QStringLiteral("ws_url"), QStringLiteral("ws://%1:443/ws").arg(f->sim->hostName()));
        claims.insert(QStringLiteral("instance"), f->sim->instanceName());
        f->account()->environment()->setApiToken(util::token::ApiToken::fromJwt(f->sim->mintToken(claims)));
        QSignalSpy failures(f->transport, &service::WebSocketConnectionTransport::failed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a wss:// address"));
        QMetaObject::invokeMethod(f->transport, "openWebSocket");
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().value<data::transportstates::Failed>().outcome,
            data::transportstates::Failed::Outcome::UnspecifiedFailure);
        f->account()->environment()->setApiToken(good);
    }

    // The connection and the event service end with the registry that holds them, although each
    // refers to the other while they run. Last: it ends the fixture.
    void servicesEndWithTheRegistry()
    {
        const QWeakPointer<service::ConnectionService> connection
            = f->registry.get<service::ConnectionService>();
        const QWeakPointer<service::EventService> events = f->registry.get<service::EventService>();
        f.reset();
        QVERIFY(connection.isNull());
        QVERIFY(events.isNull());
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
