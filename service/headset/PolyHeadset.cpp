/*
 * Drives a headset through the vendor's hub by polling it over HTTP. Enabling runs a handshake of
 * two requests, attach (which yields the session id) and register; after that m_pollTimer runs,
 * and its being active marks a live session. Requests pass through send(), which drops replies of
 * ended sessions and starts restError() after a network failure. Polled events become button
 * signals, while syncState() compares the call list with m_hubCallState and sends the requests for
 * the transition. m_retryTimer and m_attachTimeout bring a failed handshake round again while the
 * integration is wanted.
 */
#include "service/headset/PolyHeadset.h"

#include "data/call/PhonecallList.h"
#include "service/headset/HeadsetService.h"
#include "service/store/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

// Only declared here: the category must be defined in exactly one other source file, or linking
// fails.
Q_DECLARE_LOGGING_CATEGORY(lcPolyHub)

namespace service::headset {

using data::call::Phonecall;

namespace {

// The hub is told about a single call however many the user has: syncState() folds the list into
// one state, so one fixed id is enough.
constexpr int kPolyCallId = 1;
// The hub's call states.
enum HubCallState { HubBusy = 0, HubRinging = 1, HubHold = 2, HubHangup = 3 };

} // namespace

PolyHeadset::PolyHeadset(service::HeadsetService* headsets, QSharedPointer<service::SettingsStore> settings,
    QSharedPointer<service::UsbMonitor> usbMonitor, data::call::PhonecallList* calls)
    : VendorApplicationHeadset(VENDOR_ID, headsets, std::move(settings), std::move(usbMonitor), calls)
    , m_hub(new platform::poly::PolyHubClient(this))
{
    m_logMessages = this->settings()
        && this->settings()->isSet(
            QStringLiteral("logPolyMessages"), QString(), QStringLiteral("LOG_POLY_MESSAGES"));
    // Not single-shot: it ticks until the handshake succeeds or a tick finds the integration no
    // longer wanted.
    m_retryTimer.setInterval(m_timings.retry);
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(m_timings.sync);
    m_attachTimeout.setSingleShot(true);
    m_attachTimeout.setTimerType(Qt::CoarseTimer);
    m_attachTimeout.setInterval(m_timings.attachTimeout);
    // With the default timings a request gives up after 5 s, inside the 10 s the attach timeout
    // allows for the whole handshake.
    m_hub->setRequestTimeout(m_timings.request);

    applicationProbe()->setInterval(m_timings.applicationProbe);
    // Hands the probe the host and port the client starts with, so that both look for the hub at
    // the same address.
    setHubUrl(m_hub->baseUrl());
    connect(calls, &data::call::PhonecallList::callsCountChanged, this, &PolyHeadset::setPollingInterval);
    // disableThroughApplication() does not stop this timer; the first tick after it finds
    // m_enableRequested false and stops it here.
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (enabledState() != Ignore && m_enableRequested)
            startCommunication();
        else
            m_retryTimer.stop();
    });
    connect(&m_syncTimer, &QTimer::timeout, this, &PolyHeadset::syncState);
    // Covers attach and register together, since only a completed registration or a disable stops
    // it. Until it fires, a failed handshake keeps m_connecting set and the retry ticks send no
    // new attach. With the defaults, an attach refused at 0 s makes the ticks of the next seconds
    // pass without a request; after 10 s the flag falls and the next tick attaches again.
    connect(&m_attachTimeout, &QTimer::timeout, this, [this] {
        if (!m_connecting)
            return;
        qCDebug(lcPolyHub) << "initialitation of connection to Poly / Plantronics Hub timed out, will retry";
        m_connecting = false;
        // An attach that failed has run the recovery already; only one still unanswered runs it.
        if (m_attachPending)
            restError();
    });
    // A request that failed in the network (or timed out): its reply handler starts the recovery.
    connect(
        m_hub, &platform::poly::PolyHubClient::requestFailed, this, [this] { m_lastRequestFailed = true; });
}

PolyHeadset::~PolyHeadset() = default;

QString PolyHeadset::vendorName() const
{
    return QStringLiteral("Poly / Plantronics");
}

QStringList PolyHeadset::alternativeVendorNames() const
{
    return { QStringLiteral("Plantronics"), QStringLiteral("Poly") };
}

// Client and probe must point at the same hub, so change the address only through here. A URL
// without a port makes the probe use 80.
void PolyHeadset::setHubUrl(const QUrl& url)
{
    m_hub->setBaseUrl(url);
    applicationProbe()->setAddress(url.host(), url.port(80));
}

void PolyHeadset::setTimings(const Timings& timings)
{
    // Which of the two rates is in use must be worked out against the old timings, before they are
    // overwritten. A current 10000 equal to the old idle value becomes the new idle value;
    // otherwise the new call rate is taken. A running m_pollTimer keeps its interval until the
    // rate next changes.
    const bool idle = m_currentInterval == m_timings.idlePolling;
    m_timings = timings;
    m_currentInterval = idle ? timings.idlePolling : timings.callPolling;
    m_retryTimer.setInterval(timings.retry);
    m_syncTimer.setInterval(timings.sync);
    m_attachTimeout.setInterval(timings.attachTimeout);
    m_hub->setRequestTimeout(timings.request);
    applicationProbe()->setInterval(timings.applicationProbe);
}

void PolyHeadset::enableThroughApplication()
{
    // Set before the first request, because the retry tick and the reply handlers give up when
    // they find it false.
    m_enableRequested = true;
    startCommunication();
}

void PolyHeadset::disableThroughApplication()
{
    m_enableRequested = false;
    // A live session unregisters and is counted as ended in stopCommunication(). The count goes up
    // once more below for the case of a handshake still under way, whose replies would otherwise
    // register a session nobody wants.
    if (m_pollTimer.isActive())
        stopCommunication();
    // What is still under way belongs to the session that ends here.
    ++m_session;
    m_connecting = false;
    m_attachPending = false;
    m_attachTimeout.stop();
    m_eventsPending = false;
    Q_EMIT supportDisabled();
}

void PolyHeadset::startCommunication()
{
    // Already registered: a retry tick that comes late must not attach a second time.
    if (m_pollTimer.isActive())
        return;
    // This method runs again on each retry, so the old connection goes first; otherwise one poll
    // tick would call the slot several times. On the first run the connection is empty and the
    // call does nothing.
    QObject::disconnect(m_pollConnection);
    m_pollConnection
        = connect(&m_pollTimer, &QTimer::timeout, this, &PolyHeadset::sendDeviceServiceEventsRequest);
    sendDeviceServiceAttachRequest();
    m_skipNextEvents = false;
}

void PolyHeadset::stopCommunication()
{
    // Without a registration there is nothing to unregister. A pending handshake is not ended
    // here; disableThroughApplication() does that itself.
    if (!m_pollTimer.isActive())
        return;
    // Sent before m_session goes up, so the reply counts as one of an earlier session. If the hub
    // has already gone, the failure of this request is dropped and does not start the recovery
    // again.
    sendSessionManagerUnRegisterRequest();
    QObject::disconnect(m_pollConnection);
    m_pollTimer.stop();
    m_sessionId.clear();
    m_connecting = false;
    // The replies still to come belong to the session that ends here.
    ++m_session;
    // The reply to a poll still under way will be dropped and never reach the handler that clears
    // this flag; left set, it would block the polls of the next session. The signal comes last
    // because hasApplicationDevice() reads the poll timer, which is stopped by now.
    m_eventsPending = false;
    Q_EMIT attachedDevicesChanged();
}

bool PolyHeadset::isInstalled()
{
#ifdef Q_OS_MACOS
    const bool installed = QFileInfo::exists(QStringLiteral("/Applications/Plantronics Hub.app"));
#else
    // No installed form to look for: the hub is there once it has answered (a request, or the
    // look for it while its device is attached).
    const bool installed = m_hubSeen;
#endif
    if (installed)
        qCDebug(lcPolyHub) << "Found Plantronics Hub";
    return installed;
}

// The common recovery for network failures, unusable replies and an unanswered attach. It decides
// on a message to the user, arms the retry and, if registered, ends the session; the retry timer
// then leads back to startCommunication().
void PolyHeadset::restError()
{
    if (isInstalled()) {
        // Keeps repeated failures from queuing a message each time: with the retry already running
        // and no handshake open, no further check is scheduled.
        if (!m_retryTimer.isActive() || m_connecting) {
            const bool registered = m_pollTimer.isActive();
            // A lost registration is reported on the next turn of the event loop, by when
            // stopCommunication() below has stopped the poll timer that the check looks at. A hub
            // that was not registered gets 60 s by default to appear first; if polling runs by
            // then, the check stays silent.
            QTimer::singleShot(registered ? 0 : m_timings.notStarted, Qt::CoarseTimer, this, [this] {
                if (!m_pollTimer.isActive() && enabledState() == Auto && m_enableRequested)
                    raiseNotStarted();
            });
            if (registered)
                Q_EMIT supportDisabled();
        }
        // Starting a running timer restarts it, so the next attempt comes a full interval after
        // the latest failure.
        m_retryTimer.start();
    } else if (enabledState() == Auto && m_enableRequested) {
        // This branch arms no retry.
        raiseNotInstalled();
    }
    // Must stay behind the code above, which needs to know whether a session was live when the
    // error came.
    if (m_pollTimer.isActive())
        stopCommunication();
}

void PolyHeadset::raiseNotStarted()
{
    Q_EMIT enablingFailed(tr("Plantronics Hub isn't started"),
        tr("You need the \"Plantronics Hub\" application to be able to use all features of your Plantronics "
           "Headset. "
           "Please start application. After starting, please click try again."));
}

void PolyHeadset::raiseNotInstalled()
{
#ifdef Q_OS_MACOS
    // The first word of the property, in lower case, completes the download address: "macOS 14"
    // would give "macos". Without an application object or a value the word is empty.
    const QVariant os = qApp ? qApp->property("CLIENTINFO_OS") : QVariant();
    const QString system = os.toString().split(QLatin1Char(' ')).value(0).toLower();
    const QString url = QStringLiteral("https://www.poly.com/support/downloads/poly-%1").arg(system);
    Q_EMIT enablingFailed(tr("Additional software necessary"),
        tr("You need the \"Plantronics Hub\" application to use all features of your Poly / Plantronics "
           "headset. Please "
           "download application from %1. After you finished installing and started it, please click to try "
           "again.")
            .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(url)));
#else
    // The hub has no version for this system: no download to point to, only the hub to start.
    raiseNotStarted();
#endif
}

void PolyHeadset::send(const QString& route, std::function<void(const QJsonObject&, bool)> handler)
{
    // At the fast rate a poll goes out about every 150 ms and would flood the log, so these
    // requests are left out of it.
    const bool quiet = m_currentInterval == m_timings.callPolling
        && route.startsWith(QLatin1String("DeviceServices/Events"));
    if (m_logMessages && !quiet)
        qCDebug(lcPolyHub) << "send request to Poly / Plantronics Hub:" << route;
    // Taken when the request is sent and compared when the reply comes; a session that ended in
    // between has raised m_session.
    const quint64 session = m_session;
    m_hub->get(
        route, [this, session, route, handler = std::move(handler)](const std::optional<QJsonObject>& reply) {
            // Read and cleared before the session check, so that a failure belonging to a dropped
            // reply is not blamed on the next one.
            const bool failed = std::exchange(m_lastRequestFailed, false);
            // A reply (or failure) of an earlier session, such as a request a hung hub kept until its
            // time-out, neither ends nor steers the session that runs now.
            if (session != m_session) {
                qCDebug(lcPolyHub) << "reply of an earlier session dropped:" << route;
                return;
            }
            if (failed) {
                setApplicationAnswers(false);
                // Runs before the handler, which is why handlers call restError() themselves only
                // when failed is false. It may end the session, yet the handler below is still
                // called.
                restError();
            }
            if (reply) {
                m_hubSeen = true;
                setApplicationAnswers(true);
                const bool fast = m_currentInterval == m_timings.callPolling;
                // During calls only replies whose Result is an array are logged, which keeps the
                // other fast poll replies out.
                if (m_logMessages && (!fast || reply->value(QStringLiteral("Result")).isArray())) {
                    qCDebug(lcPolyHub) << "received message from Poly / Plantronics Hub:"
                                       << QJsonDocument(*reply).toJson(QJsonDocument::Compact);
                }
            }
            if (handler)
                handler(reply.value_or(QJsonObject()), failed);
        });
}

void PolyHeadset::sendDeviceServiceAttachRequest()
{
    // One handshake at a time. The flag stays set through the register step and falls on success,
    // on a disable or at the attach timeout.
    if (m_connecting)
        return;
    m_connecting = true;
    m_attachPending = true;
    m_attachTimeout.start();
    send(platform::poly::PolyHubClient::attachRoute(), [this](const QJsonObject& reply, bool failed) {
        m_attachPending = false;
        // Disabled meanwhile: a late reply registers nothing.
        if (!m_enableRequested) {
            m_connecting = false;
            return;
        }
        const auto session = platform::poly::PolyHubClient::sessionId(reply);
        if (session) {
            m_sessionId = *session;
            qCDebug(lcPolyHub) << "session id for event polling:" << m_sessionId;
            // The second half of the handshake; m_connecting stays set and the attach timeout goes
            // on running.
            sendSessionManagerRegisterRequest();
        } else if (!failed) {
            qCDebug(lcPolyHub) << "error, could not parse Device Service Attach reply, received:"
                               << QJsonDocument(reply).toJson(QJsonDocument::Compact);
            // The hub replied, but without a session id. A network failure does not come here, as
            // send() has already run the recovery for it.
            restError();
        }
    });
}

void PolyHeadset::sendSessionManagerRegisterRequest()
{
    send(platform::poly::PolyHubClient::registerRoute(), [this](const QJsonObject& reply, bool failed) {
        if (!m_enableRequested) {
            m_connecting = false;
            if (platform::poly::PolyHubClient::isRegistered(reply))
                sendSessionManagerUnRegisterRequest();
            return;
        }
        if (platform::poly::PolyHubClient::isRegistered(reply)) {
            m_connecting = false;
            m_attachTimeout.stop();
            // From here on the session counts as live. The timer must run before
            // setPollingInterval(), which does nothing while it stands still. If a call is already
            // up at the first registration, polling starts at 10000 ms and changes to 150 ms right
            // away, together with the request for the audio link.
            m_pollTimer.start(m_currentInterval);
            m_retryTimer.stop();
            // The calls may have come or gone while not registered: the rate follows them now.
            setPollingInterval();
            Q_EMIT supportEnabled();
            Q_EMIT attachedDevicesChanged();
        } else if (!failed) {
            qCDebug(lcPolyHub) << "error, could not parse Session Manager Register reply, received:"
                               << QJsonDocument(reply).toJson(QJsonDocument::Compact);
            restError();
        }
    });
}

void PolyHeadset::sendSessionManagerUnRegisterRequest()
{
    send(platform::poly::PolyHubClient::unregisterRoute());
}

void PolyHeadset::sendDeviceServiceEventsRequest()
{
    // One poll at a time: at 150 ms, a hub that takes the full 5 s of the request time-out would
    // otherwise gather some 33 open requests.
    if (m_eventsPending)
        return;
    m_eventsPending = true;
    send(platform::poly::PolyHubClient::eventsRoute(m_sessionId),
        [this](const QJsonObject& reply, bool) { handleDeviceServiceEventsReply(reply); });
}

void PolyHeadset::handleDeviceServiceEventsReply(const QJsonObject& reply)
{
    const platform::poly::PolyHubClient::Events events = platform::poly::PolyHubClient::events(reply);
    // An error ends the session. Only an invalid session id is answered with a new attach at once;
    // after other errors the retry timer does it. The rest of the method still runs in both cases.
    if (events.isError) {
        restError();
        if (events.invalidSession)
            startCommunication();
    }
    // Button events count only while there is a call, and not in the reply marked as stale by
    // setPollingInterval().
    if (!m_skipNextEvents && calls()->callsCount() > 0) {
        // Net count of audio link changes within this one reply: MonoOff, MonoOn, MonoOff gives 1
        // and asks for the link again, whereas MonoOff, MonoOn gives 0 and sends nothing.
        qint16 balance = 0;
        for (const QJsonValue& value : events.events) {
            const QJsonObject event = value.toObject();
            const QString type = event.value(QStringLiteral("Event_Log_Type_Name")).toString();
            const QString name = event.value(QStringLiteral("Event_Name")).toString();
            if (type == QLatin1String("HeadsetButtonPressed")) {
                if (name == QLatin1String("Talk"))
                    Q_EMIT hookButtonPressed();
                else if (name == QLatin1String("VolumeUpHeld"))
                    Q_EMIT holdButtonPressed();
            } else if (type == QLatin1String("HeadsetStateChange")) {
                // Only a real change is passed on. A mute sent by sendCallServiceMuteCallRequest()
                // has already set m_hubMuted, so a MuteOn event that follows it is not taken for a
                // press of the button.
                if (name == QLatin1String("MuteOn") && !m_hubMuted) {
                    m_hubMuted = true;
                    Q_EMIT muteButtonPressed();
                } else if (name == QLatin1String("MuteOff") && m_hubMuted) {
                    m_hubMuted = false;
                    Q_EMIT muteButtonPressed();
                } else if (name == QLatin1String("MonoOff")) {
                    ++balance;
                } else if (name == QLatin1String("MonoOn")) {
                    --balance;
                }
            }
        }
        // The audio link went down more often than it came up: bring it up again.
        if (balance > 0)
            sendDeviceServiceAudioState(platform::poly::PolyHubClient::MonoOn);
    }
    m_eventsPending = false;
    // The mark covers a single reply; the next one is evaluated again.
    m_skipNextEvents = false;
}

void PolyHeadset::sendDeviceServiceAudioState(AudioState state)
{
    send(platform::poly::PolyHubClient::audioStateRoute(state));
}

void PolyHeadset::sendCallServiceIncomingCallRequest(int callId)
{
    send(platform::poly::PolyHubClient::incomingCallRoute(callId));
}

void PolyHeadset::sendCallServiceOutgoingCallRequest(int callId)
{
    // An accepted call begins unmuted on the hub's side. If m_hubMuted is false already, the mute
    // request is not sent. Answering an incoming call works the same way.
    send(platform::poly::PolyHubClient::outgoingCallRoute(callId), [this](const QJsonObject& reply, bool) {
        if (platform::poly::PolyHubClient::isOutgoingCallAccepted(reply))
            sendCallServiceMuteCallRequest(false);
    });
}

void PolyHeadset::sendCallServiceAnswerCallRequest(int callId)
{
    send(platform::poly::PolyHubClient::answerCallRoute(callId), [this](const QJsonObject& reply, bool) {
        if (platform::poly::PolyHubClient::isAnswerCallAccepted(reply))
            sendCallServiceMuteCallRequest(false);
    });
}

void PolyHeadset::sendCallServiceHoldCallRequest(int callId)
{
    send(platform::poly::PolyHubClient::holdCallRoute(callId));
}

void PolyHeadset::sendCallServiceResumeCallRequest(int callId)
{
    send(platform::poly::PolyHubClient::resumeCallRoute(callId));
}

void PolyHeadset::sendCallServiceTerminateCallRequest(int callId)
{
    send(platform::poly::PolyHubClient::terminateCallRoute(callId));
}

void PolyHeadset::sendCallServiceMuteCallRequest(bool muted)
{
    // Stops a change that came from the headset from being sent back to it. The new value is kept
    // as soon as the request goes out, without waiting for the reply.
    if (muted == m_hubMuted)
        return;
    m_hubMuted = muted;
    send(platform::poly::PolyHubClient::muteCallRoute(muted));
}

// Follows the number of calls, both on callsCountChanged and after registering. The current rate
// doubles as the memory of whether a call was there: the first call switches to fast polling and
// brings the audio link up, the last one to end does the opposite, and a second call beside the
// first changes nothing.
void PolyHeadset::setPollingInterval()
{
    if (!m_pollTimer.isActive())
        return;
    if (calls()->callsCount() <= 0) {
        if (m_currentInterval == m_timings.idlePolling)
            return;
        m_currentInterval = m_timings.idlePolling;
        if (m_logMessages)
            qCDebug(lcPolyHub) << "setting polling interval to" << m_currentInterval << "ms";
        m_pollTimer.setInterval(m_currentInterval);
        sendDeviceServiceAudioState(platform::poly::PolyHubClient::MonoOff);
        return;
    }
    if (m_currentInterval == m_timings.callPolling)
        return;
    m_currentInterval = m_timings.callPolling;
    if (m_logMessages)
        qCDebug(lcPolyHub) << "setting polling interval to" << m_currentInterval << "ms";
    // The first reply at the fast rate carries events from before the call.
    m_skipNextEvents = true;
    sendDeviceServiceAudioState(platform::poly::PolyHubClient::MonoOn);
    m_pollTimer.setInterval(m_currentInterval);
}

// Runs once the sync delay has passed since the last tellCalls(), so a burst of changes leads to
// one comparison. Without a live session nothing is sent and m_hubCallState stays as it was.
void PolyHeadset::syncState()
{
    if (m_logMessages)
        qCDebug(lcPolyHub) << "PolyHeadset::syncState";
    if (!m_pollTimer.isActive())
        return;
    // The lowest number wins and an empty list stays at Hangup: a held call (2) beside an incoming
    // one (1) gives Ringing. Phonecall's state numbers are compared directly with HubCallState, so
    // the two must keep the same values.
    int after = HubHangup;
    for (const auto& call : calls()->allCalls()) {
        int state = call->state();
        // The hub gets the outgoing call request as soon as the user dials. When the other side
        // answers, the state is Busy before and after, and nothing more is sent.
        if (call->outbound() && state == Phonecall::Ringing)
            state = HubBusy;
        after = std::min(after, state);
    }
    const int before = m_hubCallState;
    const auto log = [this](const char* line) {
        if (m_logMessages)
            qCDebug(lcPolyHub) << line;
    };
    // The follow-up requests of a transition, counted from now; dropped with the integration.
    const auto later = [this](int steps, void (PolyHeadset::*request)(int)) {
        QTimer::singleShot(
            steps * m_timings.followUp, this, [this, request] { (this->*request)(kPolyCallId); });
    };
    if (before == HubHangup && after == HubRinging) {
        log("state transition from Hangup to Ringing");
        sendCallServiceIncomingCallRequest(kPolyCallId);
    } else if (before == HubRinging && after == HubBusy) {
        log("state transition from Ringing to Busy");
        sendCallServiceAnswerCallRequest(kPolyCallId);
    } else if (before == HubHangup && after == HubBusy) {
        log("state transition from Hangup to Busy");
        sendCallServiceOutgoingCallRequest(kPolyCallId);
    } else if ((before == HubBusy || before == HubRinging) && after == HubHold) {
        log(before == HubBusy ? "state transition from Busy to Hold"
                              : "state transition from Ringing to Hold");
        // The hub's call is ended and built up anew as a held one: terminate now, outgoing after
        // 50 ms and hold after 100 ms with the default timings.
        sendCallServiceTerminateCallRequest(kPolyCallId);
        later(1, &PolyHeadset::sendCallServiceOutgoingCallRequest);
        later(2, &PolyHeadset::sendCallServiceHoldCallRequest);
    } else if (before == HubHold && after == HubBusy) {
        log("state transition from Hold to Busy");
        sendCallServiceResumeCallRequest(kPolyCallId);
    } else if (before == HubHold && after == HubRinging) {
        log("state transition from Hold to Ringing");
        sendCallServiceTerminateCallRequest(kPolyCallId);
        later(1, &PolyHeadset::sendCallServiceIncomingCallRequest);
    } else if (before == HubHangup && after == HubHold) {
        log("state transition from Hangup to Hold");
        sendCallServiceOutgoingCallRequest(kPolyCallId);
        later(1, &PolyHeadset::sendCallServiceHoldCallRequest);
    } else if (before != HubHangup && after == HubHangup) {
        log("state transition to Hangup");
        sendCallServiceTerminateCallRequest(kPolyCallId);
    } else {
        // Besides an unchanged state, Busy to Ringing ends here. m_hubCallState then stays Busy,
        // so the terminate request still goes out when the last call ends.
        log("no state transition detected");
        return;
    }
    m_hubCallState = after;
}

void PolyHeadset::probeAnswered(bool answers)
{
    // Once true it stays true: a hub that falls silent later still counts as present for
    // isInstalled(), which makes restError() retry.
    m_hubSeen = m_hubSeen || answers;
    setApplicationAnswers(answers);
}

void PolyHeadset::vendorDetached()
{
    // A wanted integration is shut down in full; otherwise only the toast is taken away, if there
    // is a service to ask.
    if (m_enableRequested)
        tryToDisable();
    else if (HeadsetService* owner = headsetService())
        owner->removeHeadsetToast(this);
}

} // namespace service::headset
