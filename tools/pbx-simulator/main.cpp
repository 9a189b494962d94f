/*
 * Runs a PBX on a loopback address for testing clients: main() checks the options, prepares
 * certificates, fills a PbxSimulator with demo data, connects its helpers and hands control to
 * Qt's event loop. From there the work hangs on signals: a client's event fetch
 * (kGetEventsRequest) stands for "this client is online" and sets off the far end, the pushed
 * secrets and the call scenario. These connections are made before start(), so the first message
 * finds its listeners. A value that main() itself rejects ends the run with 2, a failed set-up
 * step with 1.
 */
#include "AnnouncementFeed.h"
#include "CallJournal.h"
#include "DemoDataSet.h"
#include "DoorIntercom.h"
#include "NotificationDemo.h"
#include "OpenIdProvider.h"
#include "PbxSimulator.h"
#include "SoftphoneFarEnd.h"
#include "TestCertificateAuthority.h"
#include "UpdateServer.h"
#include "areas/CallArea.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <google/protobuf/stubs/common.h>
#include <memory>
#include <unistd.h>

namespace {

// SIGUSR1 drops every client connection (the clients reconnect): an outside script's way to cut the
// connection of a running demo. The handler only writes to a pipe; the event loop does the rest.
int dropPipe[2] = { -1, -1 };

// A signal can arrive in the middle of any other call, so this may use only async-signal-safe
// functions: write() is one, printf(), malloc() and Qt calls are not.
void onDropSignal(int)
{
    const char byte = 1;
    // A failed write can be ignored: the pipe is non-blocking, so a full one fails instead of
    // hanging, and the bytes already in it wake the event loop anyway. The variable is there
    // because some C libraries warn when the result of write() is dropped.
    [[maybe_unused]] const ssize_t written = ::write(dropPipe[1], &byte, 1);
}

// Needs a QCoreApplication for the notifier. The pipe is made before the handler is installed, so
// the handler does not run with descriptors of -1. Until this has run, or when the pipe cannot be
// made, SIGUSR1 keeps its default action, which ends the process.
void dropConnectionsOnSignal(pbxsim::PbxSimulator& simulator)
{
    if (::pipe2(dropPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The simulator is the parent and deletes the notifier with itself. It is also the context of
    // the connection below, so the lambda is not called after the simulator it refers to is gone.
    auto* notifier = new QSocketNotifier(dropPipe[0], QSocketNotifier::Read, &simulator);
    QObject::connect(notifier, &QSocketNotifier::activated, &simulator, [&simulator] {
        char bytes[16];
        // Empties the pipe, since the notifier fires again as long as a byte is left. The read end
        // is non-blocking, so the loop ends with -1 when nothing remains. Three signals that
        // arrive before the event loop gets here leave three bytes, which one read takes: they
        // cause one drop.
        while (::read(dropPipe[0], bytes, sizeof bytes) > 0) { }
        std::printf("Dropping %d connection(s)\n", int(simulator.connections().size()));
        // stdout is fully buffered when it goes to a pipe or a file; without the flush a script
        // would get the line much later, perhaps only at exit. The same holds for the other
        // flushes below.
        std::fflush(stdout);
        simulator.closeConnections(QWebSocketProtocol::CloseCodeGoingAway);
    });
    struct sigaction action = {};
    action.sa_handler = onDropSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that the signal interrupts resume where the system supports it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    // Ends the program if the linked protobuf library does not fit the headers it was compiled
    // with, so it stands before the first use of a message.
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    // Set before the application object, so that messages from its construction have this layout
    // too.
    qSetMessagePattern(QStringLiteral(
        "[%{time yyyy-MM-dd hh:mm:ss.zzz}] [P%{pid}] [T%{threadid}] [%{type}] [%{category}] %{message}"));
    // The parser, the timers and the socket notifier depend on this object. As it is declared
    // before the simulator and the helpers, it is also destroyed after them.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pbx-simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates the PBX on a loopback address: HTTPS authentication at /v3/auth and the secure\n"
        "WebSocket, with a demo data set (a roster, chats and a call history; the --demo-* options\n"
        "make it larger, for measuring the client at scale), the update\n"
        "server's version descriptors at /update/client/<channel>, and the identity provider of\n"
        "the sign-in at login.<host> (discovery, a sign-in page for the demo user, tokens that list\n"
        "the instances of --token-instances). Sets up the test\n"
        "certificate authority, trusts it system-wide and names the host in /etc/hosts, so it\n"
        "runs as root. Every message it receives is logged in readable form."));
    parser.addHelpOption();
    const QCommandLineOption addressOption(QStringLiteral("address"),
        QStringLiteral("Loopback address to listen on."), QStringLiteral("address"),
        QStringLiteral("127.0.0.2"));
    const QCommandLineOption hostOption(QStringLiteral("host"),
        QStringLiteral("Host name of the server, under quvera.test."), QStringLiteral("name"),
        QStringLiteral("pbx.quvera.test"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."),
        QStringLiteral("port"), QStringLiteral("443"));
    const QCommandLineOption instanceOption(QStringLiteral("instance"),
        QStringLiteral("Name of the PBX instance."), QStringLiteral("name"), QStringLiteral("quvera-test"));
    const QCommandLineOption userOption(QStringLiteral("user"),
        QStringLiteral("User name of the demo login."), QStringLiteral("name"), QStringLiteral("alice"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
        QStringLiteral("Password of the demo login."), QStringLiteral("password"), QStringLiteral("secret"));
    const QCommandLineOption pkiOption(QStringLiteral("pki-dir"),
        QStringLiteral("Directory of the test certificate authority."), QStringLiteral("directory"),
        pbxsim::TestCertificateAuthority::defaultDirectory());
    const QCommandLineOption pushSecretsOption(QStringLiteral("push-secrets"),
        QStringLiteral(
            "After the fast-forward point, push a refreshed API token and a PIN answer with this PIN to\n"
            "each client (to check that the client logs and stores no secret in the clear)."),
        QStringLiteral("pin"));
    const QCommandLineOption tokenInstancesOption(QStringLiteral("token-instances"),
        QStringLiteral(
            "Comma-separated instances that the sign-in's access tokens list (default: the instance;\n"
            "two or more show the client's instance chooser)."),
        QStringLiteral("names"));
    // The scenario names in this text are compared one by one in the event-fetch handler further
    // down: a new scenario needs a word here and a branch there.
    const QCommandLineOption callsOption(QStringLiteral("calls"),
        QStringLiteral(
            "Calls on the user's desk phone a few seconds after a client is online: \"incoming\" (a\n"
            "call rings), \"held\" (a held call and a connected one), \"waiting\" (a second call\n"
            "rings while one is connected), \"conference\" (two connected calls, which the client\n"
            "shows as a conference), \"doorbell\" (the front door's intercom rings), \"pickup\" (a\n"
            "call rings at a colleague's phone), \"softphone\" (the far end of --sip-farend calls the\n"
            "softphone through the SIP registrar). Default: the environment variable PBXSIM_CALLS."),
        QStringLiteral("scenario"));
    const QCommandLineOption callsDelayOption(QStringLiteral("calls-delay"),
        QStringLiteral("Seconds from the client's event fetch to the calls of --calls."),
        QStringLiteral("seconds"), QStringLiteral("3"));
    const QCommandLineOption sipPasswordOption(QStringLiteral("sip-password"),
        QStringLiteral(
            "SIP password of the demo's registrar (kamailio on the host's address, TLS on port 5061):\n"
            "the user's softphone device carries it with the peer user <user>-softphone, and the\n"
            "far end of --sip-farend registers with it. Also makes the host's certificate for the\n"
            "registrar (<pki-dir>/<host>.crt and .key)."),
        QStringLiteral("password"));
    const QCommandLineOption sipFarEndOption(QStringLiteral("sip-farend"),
        QStringLiteral(
            "The sip-farend program: run as the far end of the softphone's calls (SIP user \"farend\",\n"
            "which the registrar gives every call to a user who is not registered) once a client is\n"
            "online. Needs --sip-password."),
        QStringLiteral("program"));
    const QCommandLineOption sipFarEndDirOption(QStringLiteral("sip-farend-dir"),
        QStringLiteral(
            "Directory of the far end: it plays play.wav into its calls (a tone when missing) and\n"
            "records each call to record.wav."),
        QStringLiteral("directory"), QDir::temp().filePath(QStringLiteral("pbxsim-farend")));
    // The default and the lower bound checked below both come from the constant, but the 300 in
    // this text and in the error message is typed out: change them together.
    const QCommandLineOption demoContactsOption(QStringLiteral("demo-contacts"),
        QStringLiteral(
            "Colleagues in the demo's contact list, at least 300 (the demo's own, the default); the\n"
            "others are generated from their number, a few thousand take a few seconds."),
        QStringLiteral("count"), QString::number(pbxsim::DemoDataSet::Size::demoContacts));
    const QCommandLineOption demoChatMessagesOption(QStringLiteral("demo-chat-messages"),
        QStringLiteral(
            "Chat messages between the user and colleagues in addition to the demo's chats (default 0):\n"
            "about a hundred per chat, older than the demo's chats, handed out by the event catch-up."),
        QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption demoHistoryOption(QStringLiteral("demo-history-entries"),
        QStringLiteral("Call history entries in addition to the demo's (default 0), older than the demo's."),
        QStringLiteral("count"), QStringLiteral("0"));
    // An option that is missing from this list is unknown to the parser: it is refused on the
    // command line, and value() finds nothing for it.
    parser.addOptions({ addressOption, hostOption, portOption, instanceOption, userOption, passwordOption,
        pkiOption, pushSecretsOption, tokenInstancesOption, callsOption, callsDelayOption, sipPasswordOption,
        sipFarEndOption, sipFarEndDirOption, demoContactsOption, demoChatMessagesOption, demoHistoryOption });
    // Ends the program itself for --help and for unknown options or missing values, so the code
    // below sees only a command line that parsed.
    parser.process(app);

    pbxsim::DemoDataSet::Size size;
    bool sizeOk = true;
    // Collects the outcome of several options in sizeOk, so one check after the last call covers
    // them. The value is returned even when it is bad: for "abc" toInt() gives 0, which would pass
    // a least of 0, and only ok being false catches it. Use size only after sizeOk has been
    // tested.
    const auto count = [&parser, &sizeOk](const QCommandLineOption& option, int least) {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        sizeOk = sizeOk && ok && value >= least;
        return value;
    };
    size.contacts = count(demoContactsOption, pbxsim::DemoDataSet::Size::demoContacts);
    size.chatMessages = count(demoChatMessagesOption, 0);
    size.historyEntries = count(demoHistoryOption, 0);
    if (!sizeOk) {
        std::fprintf(stderr,
            "pbx-simulator: --demo-contacts takes a number from 300, --demo-chat-messages and "
            "--demo-history-entries a number from 0\n");
        return 2;
    }

    // Takes literal addresses only: nothing is looked up, so a host name such as localhost gives a
    // null address and is refused like an address outside the loopback range.
    const QHostAddress address(parser.value(addressOption));
    if (address.isNull() || !address.isLoopback()) {
        std::fprintf(stderr, "pbx-simulator: --address must be a loopback address\n");
        return 2;
    }
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // A negative number or other text leaves portOk false. The upper limit also makes the cast to
    // quint16 at start() exact: 65536 would turn into 0 there.
    if (!portOk || port == 0 || port > 65535) {
        std::fprintf(stderr, "pbx-simulator: --port must be a number from 1 to 65535\n");
        return 2;
    }
    const QString host = parser.value(hostOption);

    pbxsim::TestCertificateAuthority authority(parser.value(pkiOption));
    // The sign-in is reached under a host name of its own, so that name is prepared along with the
    // server's. A null configuration is the sign of failure; errorString() then has the reason.
    const QSslConfiguration tls
        = authority.prepareHost(host, address, { pbxsim::OpenIdProvider::loginHostFor(host) });
    if (tls.isNull()) {
        std::fprintf(stderr, "pbx-simulator: %s\n", qPrintable(authority.errorString()));
        return 1;
    }

    // The content of every message it receives and sends.
    QLoggingCategory::setFilterRules(QStringLiteral("pbxsim.*.debug=true"));

    const QString sipPassword = parser.value(sipPasswordOption);
    // An empty password stands for "no SIP part", so the value is tested and not merely whether
    // the option was given. The far end would have nothing to register with.
    if (parser.isSet(sipFarEndOption) && sipPassword.isEmpty()) {
        std::fprintf(stderr, "pbx-simulator: --sip-farend needs --sip-password\n");
        return 2;
    }
    // The registrar's certificate names the host alone.
    if (!sipPassword.isEmpty() && !authority.ensureServerCertificate(host, address)) {
        std::fprintf(stderr, "pbx-simulator: %s\n", qPrintable(authority.errorString()));
        return 1;
    }

    // The helpers below take a reference to the simulator and are declared after it: locals are
    // destroyed in reverse order, so it outlives them. Keep new helpers below this line.
    pbxsim::PbxSimulator simulator;
    simulator.setInstanceName(parser.value(instanceOption));
    pbxsim::DemoDataSet::apply(
        simulator, parser.value(userOption), parser.value(passwordOption), sipPassword, size);
    pbxsim::applyNotificationDemo(simulator);
    // Every call of the user that ends goes into the history, as the PBX writes it.
    pbxsim::CallJournal callJournal(&simulator);
    // Stays null without --sip-farend; the "softphone" scenario tests for that before it uses the
    // pointer.
    std::unique_ptr<pbxsim::SoftphoneFarEnd> farEnd;
    if (parser.isSet(sipFarEndOption)) {
        pbxsim::SoftphoneFarEnd::Options options;
        options.program = parser.value(sipFarEndOption);
        options.directory = parser.value(sipFarEndDirOption);
        options.host = host;
        options.password = sipPassword;
        // The name comes from the data set's own function, so that the far end calls the peer user
        // that the demo's softphone device carries: for the user alice that is alice-softphone.
        options.softphoneUser = pbxsim::DemoDataSet::softphonePeerUser(parser.value(userOption));
        options.softphoneDeviceId = QString::number(pbxsim::DemoDataSet::softphoneId);
        // The same outside caller as in the "pickup", "waiting" and default scenarios, so keep the
        // name and number the same in all of them.
        options.callerName = QStringLiteral("Erin Evans");
        options.callerNumber = QStringLiteral("0049891234567");
        farEnd = std::make_unique<pbxsim::SoftphoneFarEnd>(simulator, options);
        // The far end registers once the registrar runs, which the run command starts after the
        // simulator: at the first client that comes online.
        QObject::connect(&simulator, &pbxsim::PbxSimulator::messageReceived, farEnd.get(),
            [&farEnd](int, quint64, int msgCase) {
                // Each client that connects, or connects again, fetches events, so this runs many
                // times. The check keeps a running far end as it is, while one that no longer runs
                // is started again by the next fetch.
                if (msgCase == qv::proto::message::ClientMessage::kGetEventsRequest && !farEnd->isRunning())
                    farEnd->start();
            });
    }
    pbxsim::OpenIdProvider openId(simulator);
    openId.setUserName(parser.value(userOption));
    // Empty parts are dropped, so "a,,b" gives two instances. Without the option setInstances() is
    // not called and the provider keeps its default.
    if (parser.isSet(tokenInstancesOption))
        openId.setInstances(parser.value(tokenInstancesOption).split(QLatin1Char(','), Qt::SkipEmptyParts));
    pbxsim::UpdateServer updates(simulator);
    pbxsim::DemoDataSet::applyUpdates(updates);
    pbxsim::AnnouncementFeed announcements(simulator);
    pbxsim::DemoDataSet::applyAnnouncements(announcements);
    // Every token it hands out, for checks that no client keeps one in the clear.
    QObject::connect(&simulator, &pbxsim::PbxSimulator::tokenIssued, &simulator, [](const QString& jwt) {
        std::printf("Issued API token %s\n", qPrintable(jwt));
        std::fflush(stdout);
    });
    if (parser.isSet(pushSecretsOption)) {
        const QString pin = parser.value(pushSecretsOption);
        QObject::connect(&simulator, &pbxsim::PbxSimulator::messageReceived, &simulator,
            [&simulator, pin](int connection, quint64, int msgCase) {
                // Unlike the call scenario below, this has no once-only flag: every event fetch,
                // also that of a client that connects again, gets a fresh token and the PIN.
                if (msgCase != qv::proto::message::ClientMessage::kGetEventsRequest)
                    return;
                qv::proto::auth::AuthRequestV3 request;
                request.set_version("refresh");
                const QString token = simulator.mintApiToken(request);
                std::printf("Issued API token %s\n", qPrintable(token));
                std::fflush(stdout);
                // Both messages are complete before the timer starts and are copied into its
                // lambda, because these locals no longer exist when it runs.
                qv::proto::message::ServerMessage refresh;
                refresh.mutable_apitokenrefreshevent()->set_api_token(token.toStdString());
                qv::proto::message::ServerMessage pinAnswer;
                pinAnswer.mutable_getpinresponse()->set_pin(pin.toStdString());
                // After the answers to the event fetch.
                QTimer::singleShot(200, &simulator, [&simulator, connection, refresh, pinAnswer] {
                    simulator.push(refresh, connection);
                    simulator.push(pinAnswer, connection);
                });
            });
    }
    // Each number dialled, as the PBX took it (tests read what a client dialled from here).
    QObject::connect(&simulator, &pbxsim::PbxSimulator::messageReceived, &simulator,
        [&simulator](int connection, quint64, int msgCase) {
            if (msgCase != qv::proto::message::ClientMessage::kDial)
                return;
            // A delay of zero puts this off until the event loop is back in control, when the
            // current message has been dealt with and the simulator's call list can hold the new
            // call. Read directly in this slot, the list might still lack it.
            QTimer::singleShot(0, &simulator, [&simulator, connection] {
                const auto calls = simulator.area<pbxsim::CallArea>()->calls(connection);
                // A dial that left no call on this connection prints nothing; otherwise the last
                // call in the list is taken as the one just dialled.
                if (calls.isEmpty())
                    return;
                std::printf("Dialled %s\n", qPrintable(calls.constLast().targetNumber));
                std::fflush(stdout);
            });
        });
    // The option wins over the environment even when its value is empty: --calls with an empty
    // value turns off a scenario that PBXSIM_CALLS names.
    const QString scenario
        = parser.isSet(callsOption) ? parser.value(callsOption) : qEnvironmentVariable("PBXSIM_CALLS");
    if (!scenario.isEmpty()) {
        const int delayMs = parser.value(callsDelayOption).toInt() * 1000;
        // Once a run, at the first event fetch: a client that connects again finds the calls as
        // they have become since.
        auto fired = std::make_shared<bool>(false);
        // The flag is shared through a pointer because the captures of a lambda without "mutable"
        // are const when it runs: a bool captured by value could not be set. It is set before the
        // scenario is looked at, so a scenario that cannot run uses up the one chance too.
        QObject::connect(&simulator, &pbxsim::PbxSimulator::messageReceived, &simulator,
            [&simulator, &farEnd, scenario, delayMs, fired](int connection, quint64, int msgCase) {
                if (msgCase != qv::proto::message::ClientMessage::kGetEventsRequest || *fired)
                    return;
                *fired = true;
                if (scenario == QLatin1String("softphone")) {
                    if (!farEnd) {
                        std::printf("Calls: \"softphone\" needs --sip-farend\n");
                        std::fflush(stdout);
                        return;
                    }
                    // The far end calls once it is registered and the softphone had the time to.
                    auto* far = farEnd.get();
                    // Kept as a lambda because it is needed either at once or as a slot. The far
                    // end is the context of the timer, so a pending call is dropped if the far end
                    // goes first.
                    const auto call = [far, connection, delayMs] {
                        QTimer::singleShot(
                            delayMs, far, [far, connection] { far->callSoftphone(connection); });
                    };
                    // At the first fetch the far end has just been told to start, since slots run
                    // in the order they were connected and that connection was made earlier.
                    // Normally the signal is therefore awaited, and the delay counts from the
                    // registration, not from the fetch. The single-shot connection keeps a later
                    // registration from causing a second call.
                    if (far->isRegistered())
                        call();
                    else
                        QObject::connect(
                            far, &pbxsim::SoftphoneFarEnd::registered, far, call, Qt::SingleShotConnection);
                    return;
                }
                // A pickup and the door intercom name a contact by extension: they wait for the
                // roster's details too.
                const bool byExtension
                    = scenario == QLatin1String("pickup") || scenario == QLatin1String("doorbell");
                // With the default of 3 seconds a pickup or doorbell comes 7000 ms after the
                // fetch, the other scenarios 3000 ms after it.
                const int waitMs = delayMs + (byExtension ? 4000 : 0);
                QTimer::singleShot(waitMs, &simulator, [&simulator, scenario, connection] {
                    auto* calls = simulator.area<pbxsim::CallArea>();
                    if (scenario == QLatin1String("pickup")) {
                        // A caller from outside rings at a colleague's phone.
                        pbxsim::CallArea::PickupCall ringing;
                        ringing.eventId = QStringLiteral("pickup-1");
                        ringing.sourceName = QStringLiteral("Erin Evans");
                        ringing.sourceNumber = QStringLiteral("0049891234567");
                        ringing.sourcePhonebookId = pbxsim::DemoDataSet::callerPhonebookId;
                        // The extension that the "held" and "conference" scenarios give to Carol
                        // Clark.
                        ringing.target = QStringLiteral("103");
                        ringing.labels = QStringList { QStringLiteral("Hotline") };
                        calls->ringPickup(connection, ringing);
                    } else if (scenario == QLatin1String("held")) {
                        // The last argument makes the call a held one: here the first call is on
                        // hold and the second is connected, while "conference" passes false for
                        // both.
                        calls->connectIn(connection, QStringLiteral("desk"), QStringLiteral("Carol Clark"),
                            QStringLiteral("103"), true);
                        calls->connectIn(connection, QStringLiteral("desk"),
                            QStringLiteral("Customer Service"), QStringLiteral("0049301234567"), false);
                    } else if (scenario == QLatin1String("waiting")) {
                        // The connected call has to exist first, so that the one below arrives as
                        // a second call.
                        calls->connectIn(connection, QStringLiteral("desk"),
                            QStringLiteral("Customer Service"), QStringLiteral("0049301234567"), false);
                        pbxsim::CallArea::Call call;
                        call.sourceName = QStringLiteral("Erin Evans");
                        call.sourceNumber = QStringLiteral("0049891234567");
                        call.sourcePhonebookId = pbxsim::DemoDataSet::callerPhonebookId;
                        call.labels = QStringList { QStringLiteral("VIP") };
                        call.channels.append({ QStringLiteral("desk"), QString(), QString() });
                        calls->ringIn(connection, call);
                    } else if (scenario == QLatin1String("conference")) {
                        // Nothing here joins the two calls: both are simply connected at the same
                        // device, and the client makes a conference of that.
                        calls->connectIn(connection, QStringLiteral("desk"), QStringLiteral("Carol Clark"),
                            QStringLiteral("103"), false);
                        calls->connectIn(connection, QStringLiteral("desk"),
                            QStringLiteral("Customer Service"), QStringLiteral("0049301234567"), false);
                    } else if (scenario == QLatin1String("doorbell")) {
                        // The intercom is an internal extension of the company.
                        calls->ringIn(connection, { QStringLiteral("desk") }, QStringLiteral("Front door"),
                            QStringLiteral("900"), true);
                    } else {
                        // "incoming" has no test of its own: it ends up here, as does any name
                        // that the branches above do not know.
                        pbxsim::CallArea::Call call;
                        call.sourceName = QStringLiteral("Erin Evans");
                        call.sourceNumber = QStringLiteral("0049891234567");
                        call.sourcePhonebookId = pbxsim::DemoDataSet::callerPhonebookId;
                        call.labels = QStringList { QStringLiteral("VIP"), QStringLiteral("Hotline") };
                        // One call with a channel for each device, so the desk phone and the
                        // softphone ring for the same call and not for two.
                        for (const QString& device : { QStringLiteral("desk"), QStringLiteral("softphone") })
                            call.channels.append({ device, QString(), QString() });
                        calls->ringIn(connection, call);
                    }
                });
            });
    }
    // Comes after the connections above, because clients can send messages as soon as the server
    // listens.
    if (!simulator.start(host, address, tls, quint16(port))) {
        std::fprintf(stderr, "pbx-simulator: %s\n", qPrintable(simulator.errorString()));
        return 1;
    }
    // The front door's intercom, a device on the user's network beside the PBX: its camera's still
    // and live view behind its own credentials.
    pbxsim::DoorIntercom intercom;
    intercom.setCredentials(QStringLiteral("door"), QStringLiteral("open-sesame"));
    // The intercom gets the same loopback address as the simulator and is handed to the data set
    // only once it listens.
    if (!intercom.listen(address)) {
        std::fprintf(stderr, "pbx-simulator: door intercom: %s\n", qPrintable(intercom.errorString()));
        return 1;
    }
    pbxsim::DemoDataSet::applyDoorbellImage(simulator, intercom);
    dropConnectionsOnSignal(simulator);
    // Printed last, so that a script which waits for this line finds the server listening and
    // SIGUSR1 handled.
    std::printf("Serving instance %s on https://%s:%u (%s). Log in as %s, or sign in at https://%s.\n",
        qPrintable(simulator.instanceName()), qPrintable(host), port, qPrintable(address.toString()),
        qPrintable(parser.value(userOption)), qPrintable(openId.loginHost()));
    std::fflush(stdout);

    const int result = app.exec();
    google::protobuf::ShutdownProtobufLibrary();
    return result;
}
