#pragma once

#include "PbxSimulator.h"
#include "TestCertificateAuthority.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/call/CallControlService.h"
#include "service/chat/ChatService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/StoredCredentials.h"
#include "service/connection/TransportStateMachine.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/contact/ContactService.h"
#include "service/contact/DoorbellService.h"
#include "service/device/PairingService.h"
#include "service/phonebook/PhonebookSearchService.h"
#include "service/platform/PlatformService.h"
#include "service/platform/ProxyService.h"
#include "service/secrets/SecretStore.h"
#include "service/session/EventService.h"
#include "service/session/IdentityService.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "support/FakeSleepMonitor.h"
#include "util/crypto/LegacyPasswordCipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Short timings: every time-out and delay of the connection in tens or hundreds of milliseconds.
inline service::ConnectionTimings fastTimings()
{
    service::ConnectionTimings timings;
    timings.authTransferTimeoutMs = 1500;
    timings.openTimeoutMs = 1000;
    timings.watchdogInCall = { 80, 120, 800 };
    timings.watchdogIdle = { 150, 250, 1200 };
    timings.reconnectMinMs = 20;
    timings.reconnectMaxMs = 60;
    timings.lossMinMs = 10;
    timings.lossMaxMs = 30;
    timings.offlineToastMs = 60000;
    timings.rateLimitMinS = 1;
    timings.rateLimitMaxS = 1;
    timings.dispatcherTickMs = 50;
    timings.dispatcherBudget = 30;
    timings.stageTimeoutMs = 3000;
    return timings;
}

// The short timings with a patient watchdog: the simulator runs in the test's own thread, so a
// large body it serves or a loaded machine can hold the event loop past the short watchdog and
// drop the connection under a test that is not about the watchdog. Views built one after another
// under the sanitizers on a loaded core held it for over 20 s: the watchdog waits as long as the
// client's own idle one.
inline service::ConnectionTimings steadyTimings()
{
    service::ConnectionTimings timings = fastTimings();
    timings.watchdogIdle = { 150, 250, util::WebSocketWatchdog::defaultIdle.timeoutMs };
    timings.watchdogInCall = { 150, 250, util::WebSocketWatchdog::defaultIdle.timeoutMs };
    return timings;
}

// A client's connection services on a temporary user directory, the way the client wires them,
// with short timings and a patient watchdog, a fake sleep monitor and the credential store
// switched off (secrets in the settings table), and a simulator on its own test host. One per
// test program: the settings store locks the user directory for the life of the process.
class ConnectionFixture
{
public:
    // Without the machine the test drives the transport and the authentication itself.
    // userDir: another user directory than a fresh temporary one (a second run on the same one).
    explicit ConnectionFixture(int hostNumber, bool withMachine = true, const QString& userDir = QString())
        : m_hostNumber(hostNumber)
    {
        QCoreApplication::setApplicationName(QStringLiteral("quvera"));
        const QString path = userDir.isEmpty() ? dir.path() : userDir;
        qputenv("QV_USERDIR", path.toUtf8());
        account()->environment()->setClientDbPath(QDir(path).filePath(QStringLiteral("client.db")));
        add(new service::SettingsStore, 10);
        auto* storeService = add(new service::StoreService, 15);
        add(new service::store::RosterStore, 20);
        secrets = add(new service::SecretStore, 16);
        secrets->setCredentialStoreDisabled(true);
        add(new service::ToastService, 22);
        storeService->setToastSink(registry.get<service::ToastService>());
        add(new service::CallControlService, 22);
        auto monitor = std::make_unique<FakeSleepMonitor>();
        sleepMonitor = monitor.get();
        add(new service::PlatformService({}, std::move(monitor)), 30);
        add(new service::ProxyService, 30);
        transport = new service::WebSocketConnectionTransport(&registry);
        transport->setParent(&registry);
        connection = service::ConnectionService::createAndRegister(&registry, transport);
        connection->setTimings(steadyTimings());
        if (withMachine)
            machine = add(new service::TransportStateMachine, 85);
        add(new service::IdentityService, 100);
        add(new service::EventService, 100);
        add(new service::ChatService, 100);
        add(new service::store::RoleStore, 100);
        add(new service::ContactService, 100);
        add(new service::DoorbellService, 100);
        // The request services of the controllers.
        add(new service::PairingService, 100);
        add(new service::PhonebookSearchService, 100);
    }

    // Starts the simulator; false (and a warning) when it cannot listen.
    bool startSimulator()
    {
        sim = std::make_unique<pbxsim::PbxSimulator>();
        sim->addUser(QStringLiteral("alice"), QStringLiteral("secret"));
        if (!sim->startTestHost(m_hostNumber)) {
            qWarning() << sim->errorString();
            return false;
        }
        return true;
    }

    // The login details that the environment holds after the loader read them.
    void setLoginDetails(const QString& password = QStringLiteral("secret"))
    {
        data::Environment* environment = account()->environment();
        environment->setLoginDetailsServer(
            sim ? sim->hostName() : pbxsim::TestCertificateAuthority::testHostName(m_hostNumber));
        environment->setLoginDetailsUsername(userName);
        environment->setLoginDetailsInstanceName(sim ? sim->instanceName() : QStringLiteral("quvera-test"));
        environment->setLoginDetailsPassword(password);
    }

    // Stores the legacy login in the settings table, as earlier versions did.
    void storeLegacyLogin(
        service::SettingsStore* settings, const QString& password = QStringLiteral("secret"))
    {
        settings->setString(QStringLiteral("loginDetails~server"), sim->hostName());
        settings->setString(
            QStringLiteral("loginDetails~username"), QStringLiteral("alice@") + sim->instanceName());
        settings->setString(QStringLiteral("loginDetails~password"),
            service::SecretStore::legacyCipher(settings).encrypt(password));
    }

    // After start(), once the machine waits without credentials: stores the legacy login, loads it
    // as the client would at its next start and lets the machine connect. False when nothing loads.
    bool connectWithStoredLogin()
    {
        const auto settings = registry.get<service::SettingsStore>();
        storeLegacyLogin(settings.data());
        secrets->load();
        if (!service::loadStoredCredentials(
                settings.data(), secrets, *account()->environment(), QDateTime::currentDateTimeUtc()))
            return false;
        emit machine->enterConnectingState();
        return true;
    }

    void start()
    {
        registry.configureServices();
        registry.initServices();
    }

    // After start(): lets the machine log in with the test user's details unless it is online
    // already, and waits until it is. False when it does not get there.
    bool goOnline(int timeoutMs = 20000)
    {
        const auto settled = [this] {
            const QString s = state();
            return s == QLatin1String("FailurePermanent") || s == QLatin1String("Initial")
                || s == QLatin1String("FastForward");
        };
        if (!QTest::qWaitFor(settled, timeoutMs))
            return false;
        if (state() != QLatin1String("FastForward")) {
            setLoginDetails();
            emit machine->enterConnectingState();
        }
        return QTest::qWaitFor([this] { return state() == QLatin1String("FastForward"); }, timeoutMs);
    }

    // A marker for the checks that something did not happen: a ping goes out through the
    // connection the way the services send their requests, and the wait ends once the simulator's
    // answer to it (a failure: it handles no ping) has come back. By then what the client sent
    // before has reached the simulator, and what the simulator answered before has been handled:
    // the events among it are handled by the event service's zero timer, and a zero timer started
    // after the answer fires after that one. False when the ping could not go out or no answer came.
    bool roundTrip(int timeoutMs = 10000)
    {
        qv::proto::message::ClientMessage ping;
        ping.mutable_ping();
        QString id;
        bool answered = false;
        const QMetaObject::Connection listening
            = QObject::connect(connection, &service::ConnectionService::serverMessageReceived,
                [&id, &answered](const QString& iqId, const qv::proto::message::ServerMessage&) {
                    answered = answered || (!id.isEmpty() && iqId == id);
                });
        id = connection->sendRequestInternal(ping, false);
        const bool done = !id.isEmpty() && QTest::qWaitFor([&answered] { return answered; }, timeoutMs);
        QObject::disconnect(listening);
        if (!done)
            return false;
        QTimer after;
        after.setSingleShot(true);
        after.setInterval(0);
        bool fired = false;
        QObject::connect(&after, &QTimer::timeout, [&fired] { fired = true; });
        after.start();
        return QTest::qWaitFor([&fired] { return fired; }, timeoutMs);
    }

    // What the simulator received of one client message case, in order.
    QList<qv::proto::message::ClientMessage> received(
        qv::proto::message::ClientMessage::MsgCase msgCase) const
    {
        QList<qv::proto::message::ClientMessage> result;
        for (const auto& message : sim->received()) {
            if (message.message.msg_case() == msgCase)
                result.append(message.message);
        }
        return result;
    }

    // A login reply for Alice (extension 101) with one desk phone, id 11, named "desk".
    static qv::proto::api::CreateSessionResponse deskSession(const QStringList& capabilities)
    {
        qv::proto::api::CreateSessionResponse response;
        qv::proto::legacy::UserInfo* user = response.mutable_user_info();
        user->set_name("Alice Example");
        user->mutable_identity()->set_extension("101");
        qv::proto::legacy::Location* location = user->mutable_locationlist()->add_locations();
        location->set_id(1);
        location->set_name("office");
        location->set_isstatic(true);
        qv::proto::legacy::Phonedevice* device = location->add_deviceentries()->mutable_phonedevice();
        device->set_id(11);
        device->set_name("desk");
        device->set_type("Yealink T54W");
        for (const QString& capability : capabilities)
            device->add_capabilities(capability.toStdString());
        return response;
    }

    data::Account* account() const { return registry.accountShared().data(); }
    QString state() const { return machine ? machine->currentStateName() : QString(); }
    int connectionState() const { return int(account()->connectionState().value()); }

    template<typename T>
    T* add(T* service, int priority)
    {
        service->setPriority(priority);
        registry.add(service);
        return service;
    }

    QTemporaryDir dir;
    // The login of setLoginDetails.
    QString userName = QStringLiteral("alice");
    service::Registry registry;
    service::SecretStore* secrets = nullptr;
    FakeSleepMonitor* sleepMonitor = nullptr;
    service::WebSocketConnectionTransport* transport = nullptr;
    service::ConnectionService* connection = nullptr;
    service::TransportStateMachine* machine = nullptr;
    std::unique_ptr<pbxsim::PbxSimulator> sim;

private:
    int m_hostNumber;
};
