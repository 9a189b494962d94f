// The session handshake, the user's activity and the server's event stream against the simulator:
// what the handshake leaves in client.db, how a new handshake changes it, away and active, the
// log of the user's other clients, and catching up with the event log across reconnections.
#include "../connection/ConnectionFixture.h"
#include "areas/EventArea.h"
#include "areas/PhoneArea.h"
#include "cmd/location/SetLocation.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "data/roster/NameUtils.h"
#include "engine/audio/DeviceService.h"
#include "service/connection/StoredCredentials.h"
#include "support/Sqlite3.h"

#include <QLoggingCategory>
#include <QMutex>

using data::Account;
using pbxsim::PbxSimulator;
using service::EventService;
using ClientMessage = qv::proto::message::ClientMessage;
using ServerMessage = qv::proto::message::ServerMessage;
using qv::proto::event::Event;

namespace {

constexpr int hostNumber = 80;
// Upper limit for one reconnection including the catching up; a wait ends as soon as its condition
// holds.
constexpr int onlineTimeoutMs = 30000;

// Guards s_identityLog. Qt calls a message handler in the thread that logs, which need not be the
// thread of the test.
QMutex s_logMutex;
QStringList s_identityLog;
QtMessageHandler s_previousHandler = nullptr;

// Keeps the lines of one logging category for clientChangeEvents() and passes each message on, so
// the normal output of the test stays complete.
void captureIdentityLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && qstrcmp(context.category, "service.IdentityService") == 0) {
        // The lock ends with this block, so the previous handler runs without the mutex being
        // held.
        QMutexLocker lock(&s_logMutex);
        s_identityLog.append(text);
    }
    s_previousHandler(type, context, text);
}

// One role per role type.
qv::proto::legacy::Roletype* addRoletype(qv::proto::legacy::UserInfo* info)
{
    // The returned role type belongs to info, so it is valid only as long as the message is.
    auto* role = info->mutable_rolelist()->add_roles();
    return role->mutable_roletypelist()->add_roletypes();
}

// The user 7 with the given role types, debug value and authentication method.
qv::proto::api::CreateSessionResponse sessionResponse(
    const QStringList& roletypes, const QString& debug, qv::proto::legacy::Identity::AuthMethod method)
{
    qv::proto::api::CreateSessionResponse response;
    auto* info = response.mutable_user_info();
    info->set_name("Alice Example");
    // The id becomes part of the account's name, users/user-7, which many of the checks below rely
    // on.
    info->mutable_identity()->set_userid(7);
    info->mutable_identity()->set_debug(debug.toStdString());
    info->mutable_identity()->set_authmethod(method);
    // An empty list leaves the user without any role, which is how the tests withdraw the
    // permissions.
    for (const QString& name : roletypes)
        addRoletype(info)->set_name(name.toStdString());
    return response;
}

// Without a number the event has no name, and the simulator's log has to provide one when the
// event is appended. 0 can serve as the mark because it is not a valid event number.
Event chatEvent(quint64 number = 0)
{
    Event event;
    if (number)
        event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
    // Calling the mutable accessor is enough to select the chat case of the payload, even though
    // no field is set.
    event.mutable_payload()->mutable_chat_textmessage();
    return event;
}

Event discardEvent(qv::proto::event::Discard::Type type, quint64 lastDeleted)
{
    Event event;
    auto* discard = event.mutable_payload()->mutable_event_discard();
    discard->set_type(type);
    // lastDeleted travels as an event name, not as a number: 5 is sent as events/event-5.
    discard->set_last_deleted_event(QStringLiteral("events/event-%1").arg(lastDeleted).toStdString());
    return event;
}

} // namespace

// Records what the event stream hands to a consumer of chat events.
class ChatConsumer : public QObject
{
    Q_OBJECT

public:
    // Called once per batch. The sizes show how the service divided the events, the names show
    // which ones came and in what order.
    void onChat(const QList<Event>& events)
    {
        batches.append(int(events.size()));
        for (const Event& event : events)
            names.append(QString::fromStdString(event.name()));
    }

    QList<int> batches;
    QStringList names;
};

// The slots build on one another: they share one client, one client.db and one event log in the
// simulator, and run in the order of their declaration. A slot that changes the session or a
// stored position puts it back at its end where later slots depend on it.
class TestSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<EventService> events;
    QSharedPointer<service::IdentityService> identity;
    ChatConsumer consumer;
    // Each value at the moment of its change signal, in order, repetitions included.
    // progressOfOddServerPositions() removes the repetitions.
    QList<int> percentages;

    QString clientDb() const { return f->account()->environment()->clientDbPath(); }

    // Reads the database file itself instead of asking the settings service, so a value found here
    // has really been written. A missing row and a failed query both give a null string, which a
    // test can tell from any text.
    QString storedSetting(const QString& key) const
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(
            clientDb(), QStringLiteral("SELECT value FROM settings WHERE key = '%1';").arg(key), &ok);
        return ok && !rows.isEmpty() ? rows.first() : QString();
    }

    bool waitOnline(int timeoutMs = onlineTimeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (f->state() != QLatin1String("FastForward") && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        // Asks for the state once more, so that a client which came online during the last wait
        // still counts.
        return f->state() == QLatin1String("FastForward");
    }

    // Drops the connection and waits until the client is back and caught up.
    bool reconnect()
    {
        f->sim->closeConnections();
        // The old state has to be seen to end first. Otherwise waitOnline() would find the client
        // still in FastForward and return before the connection was even lost.
        if (!QTest::qWaitFor([&] { return f->state() != QLatin1String("FastForward"); }, onlineTimeoutMs))
            return false;
        return waitOnline();
    }

    // In the order of arrival since the last clearRecord(), so first() and last() are the oldest
    // and the newest message of the kind. The messages are copies and stay valid when the record
    // is cleared.
    QList<ClientMessage> receivedOf(ClientMessage::MsgCase msgCase) const
    {
        QList<ClientMessage> messages;
        for (const PbxSimulator::Received& received : f->sim->received()) {
            if (received.message.msg_case() == msgCase)
                messages.append(received.message);
        }
        return messages;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before the client exists, so that no log line of its services is missed.
        s_previousHandler = qInstallMessageHandler(captureIdentityLog);
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::DeviceService, 100);
        QVERIFY(f->startSimulator());
        // Set before the login, because handshakeStoresIdentity() checks what the very first
        // handshake left behind.
        f->sim->setSessionResponse(
            sessionResponse({ QStringLiteral("chat.allowed"), QStringLiteral("profile.personal") },
                QStringLiteral("on"), qv::proto::legacy::Identity::AUTH_METHOD_LOCAL));
        f->start();
        settings = f->registry.get<service::SettingsStore>();
        events = f->registry.get<EventService>();
        identity = f->registry.get<service::IdentityService>();
        // Subscribed before the login as well, so the consumer also gets what the first event
        // fetch brings.
        events->subscribe(&consumer, &ChatConsumer::onChat, EventService::GroupedPayload::Chat);
        connect(f->account(), &Account::syncPercentageChanged, this,
            [this] { percentages.append(f->account()->syncPercentage()); });
        QTRY_COMPARE(f->account()->storeState(), Account::StoreReady);
        // The client has to settle without a login first; connectWithStoredLogin() then starts the
        // connection from a known state.
        QTRY_COMPARE(f->state(), QStringLiteral("FailurePermanent"));
        QVERIFY(f->connectWithStoredLogin());
        QVERIFY(waitOnline());
    }

    void cleanupTestCase()
    {
        // The client goes first, so that what it logs while shutting down still passes through the
        // capturing handler. Only then is the previous handler put back.
        f.reset();
        qInstallMessageHandler(s_previousHandler);
    }

    // QtTest calls this after each slot and data row, also after a failed one. A handler left by
    // progressOfOddServerPositions() can therefore not answer the event fetch of a later row.
    void cleanup()
    {
        for (const auto msgCase : { ClientMessage::kCreateSessionRequest, ClientMessage::kGetEventsRequest })
            f->sim->resetScript(msgCase);
    }

    // The handshake stores the own account, the chat permission, the server's debug mode and the
    // feature flags; the account gets its name, bare identity and permissions.
    void handshakeStoresIdentity()
    {
        QCOMPARE(f->account()->name(), QStringLiteral("users/user-7"));
        // The bare identity is made of the login name and the instance. The user name checked next
        // is the display name from the handshake.
        QCOMPARE(f->account()->bareJid(), QStringLiteral("alice@") + f->sim->instanceName());
        QCOMPARE(f->account()->username(), QStringLiteral("Alice Example"));
        // This permission comes from the role type profile.personal, the chat permission from
        // chat.allowed, and the right to change the password from the local authentication method.
        QVERIFY(f->account()->canEditProfiles());
        QVERIFY(f->account()->environment()->chatAllowed());
        QVERIFY(f->account()->environment()->serverSideDebugMode());
        QVERIFY(f->account()->environment()->canChangePassword());
        QCOMPARE(storedSetting(QStringLiteral("client~account")), QStringLiteral("users/user-7"));
        QCOMPARE(storedSetting(QStringLiteral("client~chatAllowed")), QStringLiteral("1"));
        QCOMPARE(storedSetting(QStringLiteral("connection~db_011acc_debug")), QStringLiteral("1"));
        // Tests for null, not for empty: a server without feature flags may leave an empty value,
        // but the row has to exist.
        QVERIFY(!storedSetting(QStringLiteral("connection~featureFlags")).isNull());
        bool ok = false;
        // The own user also has to be in the roster table, under the same name as the account.
        const QStringList rows = testsupport::sqlite3(
            clientDb(), QStringLiteral("SELECT username FROM roster WHERE name = 'users/user-7';"), &ok);
        QVERIFY(ok);
        QCOMPARE(rows, QStringList { QStringLiteral("Alice Example") });
    }

    // A new handshake takes back what the server withdrew.
    void nextHandshakeWithdrawsPermissions()
    {
        // The new response takes effect only with the next handshake, hence the reconnection.
        f->sim->setSessionResponse(
            sessionResponse({}, QStringLiteral("off"), qv::proto::legacy::Identity::AUTH_METHOD_PAM));
        QVERIFY(reconnect());
        QVERIFY(!f->account()->canEditProfiles());
        QVERIFY(!f->account()->environment()->chatAllowed());
        QVERIFY(!f->account()->environment()->serverSideDebugMode());
        QVERIFY(!f->account()->environment()->canChangePassword());
        // A withdrawn permission is stored as 0, so the value from the earlier handshake does not
        // survive in the database.
        QCOMPARE(storedSetting(QStringLiteral("client~chatAllowed")), QStringLiteral("0"));
        QCOMPARE(storedSetting(QStringLiteral("connection~db_011acc_debug")), QStringLiteral("0"));
    }

    // Grants are exact, case-sensitive matches; a response without user info still completes.
    void grants_data()
    {
        QTest::addColumn<QStringList>("roletypes");
        QTest::addColumn<QString>("debug");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("profiles");
        QTest::addColumn<bool>("debugMode");
        QTest::addColumn<bool>("password");
        using Identity = qv::proto::legacy::Identity;
        QTest::newRow("everything") << QStringList { "profile.personal", "chat.allowed" } << "on"
                                    << int(Identity::AUTH_METHOD_LOCAL) << true << true << true << true;
        // Different case fails for both role types and for the debug value. The password may still
        // be changed, as that depends on the authentication method alone.
        QTest::newRow("letter case") << QStringList { "Chat.Allowed", "PROFILE.personal" } << "ON"
                                     << int(Identity::AUTH_METHOD_LOCAL) << false << false << false << true;
        // A longer name that starts with a known role type does not count, nor does a debug value
        // with a blank after it.
        QTest::newRow("extern login")
            << QStringList { "chat.allowed.extra" } << "on " << int(Identity::AUTH_METHOD_EXTERN) << false
            << false << false << false;
        QTest::newRow("nothing") << QStringList {} << "" << int(Identity::AUTH_METHOD_UNKNOWN) << false
                                 << false << false << false;
    }

    void grants()
    {
        QFETCH(QStringList, roletypes);
        QFETCH(QString, debug);
        QFETCH(int, method);
        QFETCH(bool, chat);
        QFETCH(bool, profiles);
        QFETCH(bool, debugMode);
        QFETCH(bool, password);
        QSignalSpy completed(identity.data(), &service::IdentityService::handShakeCompleted);
        // Hands the response to the service directly, without a reconnection. The handling is
        // finished when the call returns, so everything below is compared without waiting.
        identity->onMessage(
            sessionResponse(roletypes, debug, qv::proto::legacy::Identity::AuthMethod(method)));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(f->account()->environment()->chatAllowed(), chat);
        // Read from the file right after the call, so the value has to be written before
        // onMessage() returns.
        QCOMPARE(storedSetting(QStringLiteral("client~chatAllowed")),
            chat ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(f->account()->canEditProfiles(), profiles);
        QCOMPARE(f->account()->environment()->serverSideDebugMode(), debugMode);
        QCOMPARE(f->account()->environment()->canChangePassword(), password);
    }

    void emptyResponseStillCompletes()
    {
        QSignalSpy completed(identity.data(), &service::IdentityService::handShakeCompleted);
        identity->onMessage(qv::proto::api::CreateSessionResponse());
        QCOMPARE(completed.size(), 1);
        // Without user information there is no id, so the name ends after the dash. This is why
        // the usual user is put back afterwards.
        QCOMPARE(f->account()->name(), QStringLiteral("users/user-"));
        // Back to the user of the other tests.
        identity->onMessage(sessionResponse({}, QString(), qv::proto::legacy::Identity::AUTH_METHOD_LOCAL));
    }

    // A client that starts from a stored API token has no login user name: the token names the
    // user and the instance.
    void bareIdentityFromToken()
    {
        data::Environment* environment = f->account()->environment();
        // Remembered for the restoration below; other slots expect the login name alice.
        const QString userName = environment->loginDetailsUsername();
        const QString instance = environment->loginDetailsInstanceName();
        // With both login details empty, the service has to fall back on the token.
        environment->setLoginDetailsUsername(QString());
        environment->setLoginDetailsInstanceName(QString());
        identity->onMessage(sessionResponse({}, QString(), qv::proto::legacy::Identity::AUTH_METHOD_LOCAL));
        const QString expected
            = environment->apiToken().identity() + QLatin1Char('@') + environment->apiToken().instanceName();
        // Restored before the checks, so that a failing one does not leave the later slots without
        // a login name.
        environment->setLoginDetailsUsername(userName);
        environment->setLoginDetailsInstanceName(instance);
        // Makes sure that the token names a user at all. With an empty one the comparison below
        // could succeed without proving anything.
        QVERIFY(!environment->apiToken().identity().isEmpty());
        QCOMPARE(f->account()->bareJid(), expected);
    }

    // Away is announced once, again after a reconnection, and ended by the user's own requests,
    // not by background ones.
    void awayAndActive()
    {
        // From here on the counts are totals for the whole slot: 1 after going away, 2 after the
        // reconnection, 3 after becoming active.
        f->sim->clearRecord();
        emit f->account()->doActivateAutoAway();
        // The second request finds the user away already and must not cause another message. If it
        // did, the extra one would at the latest upset the count of 2 below.
        emit f->account()->doActivateAutoAway();
        QTRY_COMPARE(receivedOf(ClientMessage::kSessionUpdateEvent).size(), 1);
        QCOMPARE(receivedOf(ClientMessage::kSessionUpdateEvent).first().sessionupdateevent().session_state(),
            qv::proto::contact::SESSION_AWAY);

        // A new session knows nothing of the old one's state, so away has to be sent again,
        // without the user doing anything.
        QVERIFY(reconnect());
        QTRY_COMPARE(receivedOf(ClientMessage::kSessionUpdateEvent).size(), 2);
        QCOMPARE(receivedOf(ClientMessage::kSessionUpdateEvent).last().sessionupdateevent().session_state(),
            qv::proto::contact::SESSION_AWAY);
        QCOMPARE(identity->lastSessionState(), qv::proto::contact::SESSION_AWAY);

        // The contact list is fetched in the background: still away.
        QVERIFY(!service::IdentityService::countsAsActivity(ClientMessage::kGetContactListRequest));
        // Emits the signal that announces a request without sending one. Only the service's
        // reaction to the kind of request is tested here.
        emit f->connection->sendingRequest(QStringLiteral("1"), ClientMessage::kGetContactListRequest);
        QCOMPARE(identity->lastSessionState(), qv::proto::contact::SESSION_AWAY);
        // A chat message is the user at work.
        emit f->connection->sendingRequest(QStringLiteral("2"), ClientMessage::kSendMessageRequest);
        // The activity changes the state and is also announced to the server.
        QTRY_COMPARE(receivedOf(ClientMessage::kSessionUpdateEvent).size(), 3);
        QCOMPARE(receivedOf(ClientMessage::kSessionUpdateEvent).last().sessionupdateevent().session_state(),
            qv::proto::contact::SESSION_ACTIVE);

        // Active is not repeated after a reconnection. Online means the simulator has seen the
        // event fetch, which follows any announcement made on entering Syncing.
        QVERIFY(reconnect());
        QCOMPARE(receivedOf(ClientMessage::kSessionUpdateEvent).size(), 3);
    }

    // The user information of the handshake gives the account its fax number, call waiting and
    // locations; a location change sends back the location and device ids, never the device's SIP
    // credentials.
    void userInformationAndLocationChange()
    {
        // The same grants as in initTestCase(), so that only the added details differ from the
        // usual session.
        auto response
            = sessionResponse({ QStringLiteral("chat.allowed"), QStringLiteral("profile.personal") },
                QStringLiteral("on"), qv::proto::legacy::Identity::AUTH_METHOD_LOCAL);
        auto* info = response.mutable_user_info();
        info->mutable_identity()->set_callwaiting(true);
        info->mutable_faxdevice()->set_extension("299");
        auto* office = info->mutable_locationlist()->add_locations();
        office->set_id(3);
        office->set_name("Office");
        // This flag makes Office the static location. Home is added without it and therefore
        // becomes the dynamic one.
        office->set_isstatic(true);
        office->set_username("alice");
        auto* entry = office->add_deviceentries();
        entry->set_timeoutinternal(20);
        entry->set_configurable(true);
        auto* desk = entry->mutable_phonedevice();
        desk->set_id(5);
        desk->set_name("Desk");
        // The credentials are there to be missed later: they have to reach the client but must not
        // appear in what it sends back.
        desk->set_peeruser("sip-201");
        desk->set_peerpass("secret");
        auto* home = info->mutable_locationlist()->add_locations();
        home->set_id(8);
        home->set_name("Home");
        home->add_deviceentries()->mutable_phonedevice()->set_id(6);
        f->sim->setSessionResponse(response);
        // The details arrive only with a handshake, so the client has to connect again.
        QVERIFY(reconnect());

        QCOMPARE(f->account()->faxNumber(), QStringLiteral("299"));
        QVERIFY(f->account()->calls()->callWaitingEnabled());
        data::LocationList* locations = f->account()->locations();
        QVERIFY(locations->staticLocation());
        QCOMPARE(locations->staticLocation()->name(), QStringLiteral("locations/location-3"));
        QCOMPARE(locations->staticLocation()->devices().size(), 1);
        // The device keeps the id 5 from the handshake, and the location's name is built from its
        // id 3.
        QCOMPARE(locations->staticLocation()->devices().first()->phonedeviceId(), 5);
        QVERIFY(locations->hasDynamicLocation());
        QCOMPARE(locations->dynamicLocation()->name(), QStringLiteral("locations/location-8"));

        // The change the follow-me settings send.
        auto change = QSharedPointer<qv::cmd::location::SetLocation>::create();
        change->setEventType(QStringLiteral("changeFollowme"));
        change->setUserName(f->account()->username());
        // Adds the locations to the command; the event type and the user name are set separately
        // above.
        locations->fillCommand(change.data());
        f->sim->clearRecord();
        f->registry.get<service::ConnectionService>()->sendCommand(change, false);
        QTRY_COMPARE(receivedOf(ClientMessage::kSetLocation).size(), 1);
        // Copied on purpose: the list returned by receivedOf() is a temporary, and a reference
        // into it would be invalid after this statement.
        const auto sent = receivedOf(ClientMessage::kSetLocation).first().setlocation();
        QCOMPARE(sent.eventtype(), std::string("changeFollowme"));
        QCOMPARE(sent.username(), std::string("Alice Example"));
        QCOMPARE(sent.locationlist().locations_size(), 2);
        // The dynamic location first, then the static one.
        const auto& sentHome = sent.locationlist().locations(0);
        const auto& sentOffice = sent.locationlist().locations(1);
        QCOMPARE(sentHome.id(), 8);
        QVERIFY(!sentHome.isstatic());
        QCOMPARE(sentOffice.id(), 3);
        QVERIFY(sentOffice.isstatic());
        QCOMPARE(sentOffice.name(), std::string("Office"));
        QCOMPARE(sentOffice.deviceentries_size(), 1);
        QCOMPARE(sentOffice.deviceentries(0).phonedevice().id(), 5);
        // The settings of the device entry have to survive the round trip, as the server gets
        // whole locations and not only what changed.
        QCOMPARE(sentOffice.deviceentries(0).timeoutinternal(), 20);
        QVERIFY(sentOffice.deviceentries(0).phonedevice().peeruser().empty());
        QVERIFY(sentOffice.deviceentries(0).phonedevice().peerpass().empty());
        // The credentials stay in memory for the softphone.
        QCOMPARE(locations->staticLocation()->devices().first()->peerpass(), QStringLiteral("secret"));

        // The preferred device reaches the server when the user picks it and at each start of syncing.
        auto* phone = f->sim->area<pbxsim::PhoneArea>();
        // Selected by its display name, while the server is told the name built from the id: Desk
        // becomes devices/device-5.
        f->account()->devices()->selectDevice(QStringLiteral("Desk"));
        QVERIFY(f->account()->devices()->selectedDevice());
        QTRY_COMPARE(phone->preferredDevices(), QStringList { QStringLiteral("devices/device-5") });
        QVERIFY(reconnect());
        // The record is not cleared in between, so the list holds the user's choice and its
        // repetition after the reconnection.
        QTRY_COMPARE(phone->preferredDevices(),
            QStringList({ QStringLiteral("devices/device-5"), QStringLiteral("devices/device-5") }));

        // Goes back to the session of initTestCase(), without locations, fax number or call
        // waiting, and reconnects so that it takes effect for the slots that follow.
        f->sim->setSessionResponse(
            sessionResponse({ QStringLiteral("chat.allowed"), QStringLiteral("profile.personal") },
                QStringLiteral("on"), qv::proto::legacy::Identity::AUTH_METHOD_LOCAL));
        QVERIFY(reconnect());
    }

    void featureFlags_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("flags");
        QTest::newRow("empty") << "" << QStringList {};
        QTest::newRow("one") << "a" << QStringList { "a" };
        // Empty items at the start, in the middle and at the end are dropped, and the order of the
        // others is kept.
        QTest::newRow("empty items") << ",a,,b," << QStringList { "a", "b" };
    }

    void featureFlags()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, flags);
        QCOMPARE(service::IdentityService::splitFeatureFlags(value), flags);
    }

    // The user's other clients are only logged.
    void clientChangeEvents()
    {
        // The lines checked here include debug output, which the filter has to let through before
        // the messages are pushed.
        QLoggingCategory::setFilterRules(QStringLiteral("service.IdentityService.debug=true"));
        {
            // The extra block releases the mutex before anything is pushed. The handler takes the
            // same mutex for each line, and a QMutex cannot be locked twice by one thread.
            QMutexLocker lock(&s_logMutex);
            s_identityLog.clear();
        }
        ServerMessage empty;
        empty.mutable_clientchangeevents();
        // push() returns the number of connections it reached. A 1 shows that the client was
        // connected and was sent the message.
        QCOMPARE(f->sim->push(empty), 1);
        ServerMessage two;
        auto* first = two.mutable_clientchangeevents()->add_events();
        first->set_client_identifier("mobile-1");
        first->set_client_version("2.0");
        first->set_client_features_csv("a,b");
        first->set_workstation("phone");
        first->set_is_online(true);
        // Zero seconds print as the start of 1970. The second entry has no time at all and gives
        // the same text, so the log does not tell the two apart.
        first->mutable_last_seen()->set_seconds(0);
        // Only the identifier is set. The other fields still appear in the log line, empty or
        // false.
        two.mutable_clientchangeevents()->add_events()->set_client_identifier("web-2");
        QCOMPARE(f->sim->push(two), 1);
        const QStringList expected {
            QStringLiteral("Received ClientChangeEvents with no entries."),
            QStringLiteral("Received 2 ClientChangeEvent(s)."),
            QStringLiteral(
                "ClientChangeEvent: client_identifier:mobile-1 client_version:2.0 client_features_csv:a,b "
                "workstation:phone is_online:true last_seen:1970-01-01T00:00:00Z"),
            QStringLiteral("ClientChangeEvent: client_identifier:web-2 client_version: client_features_csv: "
                           "workstation: is_online:false last_seen:1970-01-01T00:00:00Z"),
        };
        // Returns a copy made under the lock, so the comparison works on a list that the handler
        // can no longer change.
        const auto log = [] {
            QMutexLocker lock(&s_logMutex);
            return s_identityLog;
        };
        // Waits for the number of lines first. The comparison of the texts after it then shows a
        // useful difference if one is wrong.
        QTRY_COMPARE(log().size(), expected.size());
        QCOMPARE(log(), expected);
        QLoggingCategory::setFilterRules(QString());
    }

    // Events appended while the client was away arrive once, in batches, and the next fetch
    // resumes from the last cached one.
    void resumesFromLastCached()
    {
        // The position the next fetch has to name. Without a stored one the client asks from "0".
        const QString before
            = settings->getValueAsString(QStringLiteral("eventsEvent~lastCached"), QStringLiteral("0"));
        consumer.names.clear();
        consumer.batches.clear();
        // Appending only extends the simulator's log; the client gets the events through the fetch
        // after the reconnection. Sixty are more than the least batch of 32, so at least two
        // batches are needed.
        for (int i = 0; i < 60; ++i)
            f->sim->appendEvent(chatEvent());
        // Cleared after the earlier fetches and before the reconnection, so that exactly one
        // request is left to check.
        f->sim->clearRecord();
        QVERIFY(reconnect());
        const QList<ClientMessage> requests = receivedOf(ClientMessage::kGetEventsRequest);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(QString::fromStdString(requests.first().geteventsrequest().last_cached_event()), before);
        QCOMPARE(consumer.names.size(), 60);
        QCOMPARE(consumer.names.last(), f->sim->lastEventName());
        QCOMPARE(consumer.batches.first(), 32); // the first batch of a new service has the least size
        // Read from the file: the position has to be stored along with the events, or a restarted
        // client would fetch them again.
        QCOMPARE(storedSetting(QStringLiteral("eventsEvent~lastCached")), f->sim->lastEventName());
        QCOMPARE(f->account()->syncPercentage(), uint16_t(100));

        // Nothing new: nothing again.
        consumer.names.clear();
        // The second fetch starts at the position just stored, so an empty list shows that the
        // last event itself is not sent again.
        QVERIFY(reconnect());
        QCOMPARE(consumer.names.size(), 0);
    }

    // Live events after the fast-forward point: discards of one batch are reported together after
    // it, per kind the highest; markers have no counter.
    void discardsAfterFastForward()
    {
        QSignalSpy discards(events.data(), &EventService::discardEventsReceived);
        // Numbered one after the end of the log, and appended to it too, so that the simulator's
        // last event and the one pushed below are the same.
        const Event live = chatEvent(data::NameUtils::eventIdToNumber(f->sim->lastEventName()) + 1);
        f->sim->appendEvent(live);
        ServerMessage message;
        // All five events travel in one message. The highest chat discard comes first, so a
        // service that merely kept the last one would report 3 instead of 5.
        auto* list = message.mutable_eventsevent();
        *list->add_events() = discardEvent(qv::proto::event::Discard::CHAT, 5);
        *list->add_events() = discardEvent(qv::proto::event::Discard::CHAT, 3);
        *list->add_events() = discardEvent(qv::proto::event::Discard::MARKERS, 9);
        *list->add_events() = discardEvent(qv::proto::event::Discard::JOURNAL, 2);
        *list->add_events() = live;
        QCOMPARE(f->sim->push(message), 1);
        // One signal for the whole message, not one for each discard.
        QTRY_COMPARE(discards.size(), 1);
        const auto counters = discards.first().first().value<QHash<EventService::DiscardType, uint64_t>>();
        // Chat and journal remain. The discard of the markers is left out even though it has the
        // highest number, 9.
        QCOMPARE(counters.size(), 2);
        QCOMPARE(counters.value(EventService::DiscardType::Chat), uint64_t(5));
        QCOMPARE(counters.value(EventService::DiscardType::Journal), uint64_t(2));
        // The discards carry no event name, so the chat event at the end is what moves the stored
        // position.
        QCOMPARE(
            settings->getValueAsString(QStringLiteral("eventsEvent~lastCached")), f->sim->lastEventName());
    }

    // A server whose log lies behind the cache makes the client start again from nothing; the
    // fast-forward point of the abandoned fetch does not mark the emptied cache as up to date.
    void resynchronisesBehindTheCache()
    {
        consumer.names.clear();
        // Watches from before the connection is closed, so the signal cannot be missed.
        QSignalSpy resync(events.data(), &EventService::requestResync);
        // A position far beyond the end of the simulator's log, written only on the client's side.
        settings->setString(QStringLiteral("eventsEvent~lastCached"), QStringLiteral("events/event-99999"));
        f->sim->clearRecord();
        f->sim->closeConnections();
        QVERIFY(resync.wait(onlineTimeoutMs));
        QVERIFY(waitOnline());
        const QList<ClientMessage> requests = receivedOf(ClientMessage::kGetEventsRequest);
        // At least two fetches: one from the position that the server cannot serve, and one from
        // the beginning. The last one has to be the latter.
        QVERIFY(requests.size() >= 2);
        QCOMPARE(requests.last().geteventsrequest().last_cached_event(), std::string("0"));
        // The consumer gets chat events only, so this holds as long as the log contains nothing
        // else. An event of another group appended by an earlier slot would break the comparison.
        QCOMPARE(consumer.names.size(), f->sim->area<pbxsim::EventArea>()->events().size());
        QCOMPARE(
            settings->getValueAsString(QStringLiteral("eventsEvent~lastCached")), f->sim->lastEventName());
    }

    // Malformed and out-of-range server positions: no wipe of the caches, no division by zero,
    // the progress within 0 to 100. The server answers its position, one event numbered 2000 and
    // the fast-forward point at its position.
    void progressOfOddServerPositions_data()
    {
        // The server's position, the progress values expected in order without repetitions, and
        // the position stored afterwards.
        QTest::addColumn<QString>("lastKnown");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<QString>("cachedAfter");
        QTest::newRow("no number") << "events/event-x" << QList<int> { 0, 100 } << "events/event-2000";
        // The event 2000 lies beyond the position 1000. The progress does not rise to 200, and the
        // stored position stays at the event and does not go back to 1000.
        QTest::newRow("event beyond the last")
            << "events/event-1000" << QList<int> { 0, 100 } << "events/event-2000";
        // Event 2000 of 4000 gives 50, and the fast-forward point completes the 100. Here the
        // position of the server is the higher one and is stored.
        QTest::newRow("half way") << "events/event-4000" << QList<int> { 0, 50, 100 } << "events/event-4000";
    }

    void progressOfOddServerPositions()
    {
        QFETCH(QString, lastKnown);
        QFETCH(QList<int>, progress);
        QFETCH(QString, cachedAfter);
        // Kept for the end of the slot. A stored 2000 or 4000 would lie beyond the simulator's
        // real log and cause a resynchronisation in a later fetch.
        const QString cached = settings->getValueAsString(QStringLiteral("eventsEvent~lastCached"));
        // The text is captured by value, since the simulator keeps the handler until cleanup()
        // removes it, after this slot's variables are gone.
        f->sim->setHandler(ClientMessage::kGetEventsRequest, [lastKnown](const ClientMessage& request) {
            ServerMessage response;
            response.set_id(request.id());
            response.mutable_geteventsresponse()->set_last_known_event(lastKnown.toStdString());
            ServerMessage live;
            *live.mutable_eventsevent()->add_events() = chatEvent(2000);
            ServerMessage fastForward;
            fastForward.mutable_fastforwardevent()->set_last_known_event(lastKnown.toStdString());
            // The order matters: the position has to be known before the event can be measured
            // against it, and the fast-forward point ends the fetch. Only the first message
            // carries the id of the request.
            return QList<ServerMessage> { response, live, fastForward };
        });
        QSignalSpy resyncs(events.data(), &EventService::requestResync);
        // Does the steps of reconnect() by hand, because the progress values have to be cleared
        // between the loss of the connection and the return.
        f->sim->closeConnections();
        QVERIFY(QTest::qWaitFor([&] { return f->state() != QLatin1String("FastForward"); }, onlineTimeoutMs));
        percentages.clear();
        QVERIFY(waitOnline());
        QCOMPARE(resyncs.size(), 0);
        // Drops only neighbouring repetitions: 0, 0, 50, 100, 100 becomes 0, 50, 100. A step
        // backwards stays visible and fails the comparison.
        QList<int> distinct;
        for (int value : std::as_const(percentages)) {
            if (distinct.isEmpty() || distinct.last() != value)
                distinct.append(value);
        }
        QCOMPARE(distinct, progress);
        QCOMPARE(settings->getValueAsString(QStringLiteral("eventsEvent~lastCached")), cachedAfter);
        settings->setString(QStringLiteral("eventsEvent~lastCached"), cached);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
