/*
 * Connects a headset to the vendor's desktop application over a WebSocket. Enabling connects at
 * once if the application runs; otherwise m_listener waits for it and its appStarted signal makes
 * the connection. Button messages from m_connection become hook, hold and mute signals, and in the
 * other direction tellCalls() leads through a short delay to syncState(), which turns the call
 * list into messages about one call. m_headsetCallState and m_muted hold what the application is
 * believed to know and keep a change from being echoed, while m_syncSuspended holds syncState()
 * back during timed message sequences.
 */
#include "service/headset/SennheiserHeadset.h"

#include "data/call/PhonecallList.h"
#include "platform/epos/SennheiserAppListener.h"
#include "platform/epos/SennheiserConnection.h"
#include "platform/epos/SennheiserMessages.h"
#include "service/headset/HeadsetService.h"
#include "service/store/SettingsStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSennheiserHeadset, "headset.SennheiserHeadset")

namespace service::headset {

using data::call::Phonecall;

namespace {

// The application handles a single call, so all messages about calls carry this id, whichever of
// the user's calls they stem from.
constexpr int kEposCallId = 1;

} // namespace

SennheiserHeadset::SennheiserHeadset(service::HeadsetService* headsets,
    QSharedPointer<service::SettingsStore> settings, QSharedPointer<service::UsbMonitor> usbMonitor,
    data::call::PhonecallList* calls)
    : VendorApplicationHeadset(VENDOR_ID, headsets, std::move(settings), std::move(usbMonitor), calls)
    , m_listener(new platform::epos::SennheiserAppListener(this))
    , m_connection(new platform::epos::SennheiserConnection(this))
{
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(m_timings.sync);
    connect(&m_syncTimer, &QTimer::timeout, this, &SennheiserHeadset::syncState);
    m_notStartedCheck.setSingleShot(true);
    // Looks again when the waiting time is over: if the integration has come up or the device has
    // been unplugged by then, no message appears.
    connect(&m_notStartedCheck, &QTimer::timeout, this, [this] {
        if (!enabled() && vendorAttached())
            Q_EMIT enablingFailed(notStartedReason(), notStartedExplanation());
    });
    applicationProbe()->setInterval(m_timings.applicationProbe);
    // The listener holds the address; the probe has to look at the same place.
    applicationProbe()->setAddress(m_listener->host(), m_listener->port());

    using platform::epos::SennheiserConnection;
    connect(
        m_connection, &SennheiserConnection::socketConnected, this, &SennheiserHeadset::onSocketConnected);
    connect(m_connection, &SennheiserConnection::socketDisconnected, this,
        &SennheiserHeadset::onSocketDisconnected);
    connect(m_connection, &SennheiserConnection::acceptPressed, this, &SennheiserHeadset::acceptCall);
    connect(m_connection, &SennheiserConnection::hangupPressed, this, &SennheiserHeadset::hangupCall);
    connect(m_connection, &SennheiserConnection::holdPressed, this, &SennheiserHeadset::holdCall);
    connect(m_connection, &SennheiserConnection::unholdPressed, this, &SennheiserHeadset::unholdCall);
    // Passed on only when it changes m_muted, which is set before the signal. If the signal leads
    // to tellMute(true), that call finds the value equal and sends nothing back.
    connect(m_connection, &SennheiserConnection::mutePressed, this, [this] {
        if (m_muted)
            return;
        m_muted = true;
        Q_EMIT muteButtonPressed();
    });
    connect(m_connection, &SennheiserConnection::unmutePressed, this, [this] {
        if (!m_muted)
            return;
        m_muted = false;
        Q_EMIT muteButtonPressed();
    });
    connect(
        m_connection, &SennheiserConnection::headsetAttached, this, &SennheiserHeadset::onHeadsetAttached);
    connect(
        m_connection, &SennheiserConnection::headsetDetached, this, &SennheiserHeadset::onHeadsetDetached);
    connect(m_listener, &platform::epos::SennheiserAppListener::appStarted, this, [this] {
        setApplicationAnswers(true);
        // The application can be reported as started while the integration is already up; a second
        // connect is avoided then.
        if (!enabled())
            m_connection->doConnect(address());
    });
    // A user who ignores this headset needs no watch for its application.
    connect(this, &AbstractHeadset::enabledStateChanged, this, [this] {
        if (enabledState() == Ignore)
            m_listener->stopListening();
    });

    m_connection->setLogMessages(this->settings()
        && this->settings()->isSet(
            QStringLiteral("logSennheiserMessages"), QString(), QStringLiteral("LOG_SENNHEISER_MESSAGES")));
}

SennheiserHeadset::~SennheiserHeadset() = default;

QString SennheiserHeadset::vendorName() const
{
    return QStringLiteral("EPOS / Sennheiser");
}

QStringList SennheiserHeadset::alternativeVendorNames() const
{
    return { QStringLiteral("Sennheiser"), QStringLiteral("EPOS") };
}

void SennheiserHeadset::setAddress(const QString& host, int port)
{
    // An open connection is left alone; address() reads the listener, so the new address counts
    // from the next connect.
    m_listener->setAddress(host, port);
    applicationProbe()->setAddress(host, port);
}

void SennheiserHeadset::setTimings(const Timings& timings)
{
    // The remaining delays are read from m_timings when they are used and need no timer set here.
    m_timings = timings;
    m_syncTimer.setInterval(timings.sync);
    applicationProbe()->setInterval(timings.applicationProbe);
}

QString SennheiserHeadset::address() const
{
    return QStringLiteral("ws://%1:%2").arg(m_listener->host(), QString::number(m_listener->port()));
}

QString SennheiserHeadset::notStartedReason() const
{
    return tr("HeadSetup isn't started");
}

QString SennheiserHeadset::notStartedExplanation() const
{
    return tr(
        "You need the \"EPOS Connect\" application to be able to use all features of your EPOS / Sennheiser "
        "Headset. Please start application. After starting, please click try again.");
}

// Takes one of three ways: a running application is connected to, an installed one is waited for
// with a message if it does not come up in time, and a missing one leads to a delayed message.
// Success is not reported here but in onSocketConnected().
void SennheiserHeadset::enableThroughApplication()
{
    if (m_listener->isInstalled()) {
        if (m_listener->isRunning()) {
            setApplicationAnswers(true);
            // Has to be set before doConnect(), so that the connection is opened for the right
            // variant of the application.
            m_connection->setConnectToPro(m_listener->isHeadSetupPro());
            m_connection->doConnect(address());
            return;
        }
        setApplicationAnswers(false);
        m_listener->startListening(m_timings.listenPeriod);
        m_notStartedCheck.start(m_timings.notStarted);
        return;
    }
    setApplicationAnswers(false);
    QTimer::singleShot(m_timings.notInstalled, this, [this] {
#ifdef Q_OS_MACOS
        const QVariant os = qApp ? qApp->property("CLIENTINFO_OS") : QVariant();
        // The first word of the property in lower case, such as "macos" for "macOS 14"; it ends
        // the download address.
        const QString system = os.toString().split(QLatin1Char(' ')).value(0).toLower();
        const QString url = QStringLiteral("https://www.eposaudio.com/downloads/sennheiser-%1").arg(system);
        Q_EMIT enablingFailed(tr("Additional software necessary"),
            tr("You need the \"EPOS Connect\" application to be able to use all features of your EPOS / "
               "Sennheiser "
               "Headset. Please download application from %1. After you finished installing, please click on "
               "try again")
                .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(url)));
#else
        // The application has no version for this system: no download to point to, only the
        // application to start.
        Q_EMIT enablingFailed(notStartedReason(), notStartedExplanation());
#endif
    });
}

void SennheiserHeadset::disableThroughApplication()
{
    // The next session has to begin from Hangup: a call still going on is then announced to the
    // application as new, not taken as already known.
    m_headsetCallState = Phonecall::Hangup;
    m_muted = false;
    // Asked before the name and path are cleared, so that the change is signalled only if a device
    // was there.
    const bool hadDevice = hasAttachedDevice();
    m_headsetName.clear();
    m_headsetPath.clear();
    if (hadDevice)
        Q_EMIT attachedDevicesChanged();
    m_connection->doDisconnect();
    // Comes after the disconnect because onSocketDisconnected() may start listening again; should
    // it run during doDisconnect(), this call ends that.
    m_listener->stopListening();
}

void SennheiserHeadset::onSocketConnected()
{
    setApplicationAnswers(true);
    m_listener->stopListening();
    Q_EMIT supportEnabled();
}

// A lost socket alone only reports the integration as down. If the application is gone as well,
// the user is told and the listener waits for its return, which leads back to a connect through
// appStarted.
void SennheiserHeadset::onSocketDisconnected()
{
    Q_EMIT supportDisabled();
    if (!m_listener->isRunning()) {
        setApplicationAnswers(false);
        Q_EMIT enablingFailed(notStartedReason(), notStartedExplanation());
    }
    if (!m_listener->isRunning())
        m_listener->startListening(m_timings.listenPeriod);
}

void SennheiserHeadset::vendorDetached()
{
    if (HeadsetService* owner = headsetService()) {
        owner->removeHeadsetToast(this);
        owner->removeEnablingFailedToasts();
    }
    tryToDisable();
}

void SennheiserHeadset::onHeadsetAttached(const QString& deviceName, const QString& devicePath)
{
    // Stored before the signal, so that slots asking this object already see the new device.
    m_headsetName = deviceName;
    m_headsetPath = devicePath;
    Q_EMIT headsetAttached(deviceName);
}

void SennheiserHeadset::onHeadsetDetached(const QString& deviceName)
{
    // Another device leaving does not clear the current one, but its detaching is signalled all
    // the same.
    if (deviceName == m_headsetName) {
        m_headsetName.clear();
        m_headsetPath.clear();
    }
    Q_EMIT headsetDetached(deviceName);
}

// Accept and hang up both end in the hook signal. m_headsetCallState stays untouched, so
// syncState() still sends the accepted or ended message once the call list shows the change. The
// call id is not needed, as there is only one.
void SennheiserHeadset::acceptCall(int)
{
    qCDebug(lcSennheiserHeadset) << "acceptCall";
    Q_EMIT hookButtonPressed();
}

void SennheiserHeadset::hangupCall(int)
{
    qCDebug(lcSennheiserHeadset) << "hangupCall";
    // For the application its one call is over now, although another remains. The flag makes
    // syncState() start from Hangup and announce the remaining call as a new one.
    if (calls()->callsCount() > 1)
        m_secondCallHangup = true;
    Q_EMIT hookButtonPressed();
}

void SennheiserHeadset::holdCall(int)
{
    // With several calls the button is not passed on. The application believes its call is held,
    // so after a delay it is told to resume, and syncState() sends nothing until then.
    if (calls()->callsCount() != 1) {
        // The application knows one call only: it is told that the call goes on.
        m_syncSuspended = true;
        QTimer::singleShot(m_timings.holdResume, this, [this] {
            qCDebug(lcSennheiserHeadset)
                << "hold/resume is not supported with more than 1 call, resume immediately";
            m_connection->sendMessage(platform::epos::callResumeMsg(kEposCallId));
            m_syncSuspended = false;
        });
        return;
    }
    qCDebug(lcSennheiserHeadset) << "holdCall";
    // Set ahead of the call itself: when the call list then reports Hold, syncState() finds both
    // sides equal and does not send the hold back. unholdCall() does the same with Busy.
    m_headsetCallState = Phonecall::Hold;
    Q_EMIT holdButtonPressed();
}

void SennheiserHeadset::unholdCall(int)
{
    if (calls()->callsCount() != 1) {
        qCDebug(lcSennheiserHeadset) << "hold/resume is not supported with more than 1 call";
        return;
    }
    qCDebug(lcSennheiserHeadset) << "unholdCall";
    m_headsetCallState = Phonecall::Busy;
    Q_EMIT holdButtonPressed();
}

void SennheiserHeadset::tellCalls()
{
    // Each call restarts the delay, so several changes in quick succession end in one syncState().
    m_syncTimer.start();
}

void SennheiserHeadset::tellMute(bool muted)
{
    // Equal means the application knows already, for instance because the change came from its own
    // mute button.
    if (muted == m_muted)
        return;
    m_muted = muted;
    m_connection->sendMessage(platform::epos::muteMsg(muted));
}

void SennheiserHeadset::syncState()
{
    if (m_syncSuspended)
        return;
    qCDebug(lcSennheiserHeadset) << "SennheiserHeadset::syncState";
    const int count = calls()->callsCount();
    bool outgoing = false;
    // The lowest state number wins, and an empty list stays at Hangup, which must therefore be the
    // highest. One outbound call in the list is enough to set outgoing for the messages below.
    int aggregate = Phonecall::Hangup;
    for (const auto& call : calls()->allCalls()) {
        outgoing = outgoing || call->outbound();
        aggregate = std::min(aggregate, int(call->state()));
    }
    // After a hang-up from the headset with two calls, one of them held, the list still gives
    // Hold. Putting the known state back to Hangup makes the switch below treat the remaining call
    // as new.
    if (aggregate < Phonecall::Hangup && m_secondCallHangup) {
        qCDebug(lcSennheiserHeadset) << "active call hung up, while second call available. resetting state";
        m_secondCallHangup = false;
        m_headsetCallState = Phonecall::Hangup;
    }

    using namespace platform::epos;
    const auto send = [this](const QJsonObject& message) { m_connection->sendMessage(message); };
    // A new call connected at once: announced, then accepted a second later (and held after
    // another second when it is on hold); the state is not synchronised meanwhile.
    const auto newAndAccepted = [&](bool thenHold) {
        qCDebug(lcSennheiserHeadset) << "send new call and accept immediately";
        send(newCallMsg(kEposCallId, outgoing));
        m_syncSuspended = true;
        // The timer fires after syncState() has returned, so outgoing and thenHold are captured by
        // value; references to these locals would dangle.
        QTimer::singleShot(m_timings.accepted, this, [this, outgoing, thenHold] {
            m_connection->sendMessage(callAcceptedMsg(kEposCallId, outgoing));
            if (!thenHold) {
                m_syncSuspended = false;
                return;
            }
            QTimer::singleShot(m_timings.accepted, this, [this] {
                m_connection->sendMessage(callHoldMsg(kEposCallId));
                m_syncSuspended = false;
            });
        });
        // Set at once, before the accepted message goes out; the suspension bridges the time in
        // between.
        m_headsetCallState = Phonecall::Busy;
    };

    // Read after the reset for a second call above, which would otherwise have no effect on the
    // messages.
    const int before = m_headsetCallState;
    switch (aggregate) {
    case Phonecall::Hangup:
        // A call that ends while still ringing was never accepted and is reported as rejected; a
        // connected or held one is reported as ended. If Hangup was known already, nothing is
        // sent.
        if (before == Phonecall::Ringing) {
            qCDebug(lcSennheiserHeadset) << "send call rejected";
            send(callRejectedMsg(kEposCallId, outgoing));
        } else if (before == Phonecall::Busy || before == Phonecall::Hold) {
            qCDebug(lcSennheiserHeadset) << "send call ended";
            send(activeCallEndedMsg(kEposCallId));
        }
        m_headsetCallState = Phonecall::Hangup;
        break;
    case Phonecall::Busy:
        // A call first seen as connected has not been announced yet, so it needs the new call
        // message before it can be accepted.
        if (before == Phonecall::Hangup) {
            newAndAccepted(false);
        } else if (before == Phonecall::Ringing) {
            qCDebug(lcSennheiserHeadset) << "send call accepted";
            send(callAcceptedMsg(kEposCallId, outgoing));
        } else if (before == Phonecall::Hold) {
            send(callResumeMsg(kEposCallId));
        }
        m_headsetCallState = Phonecall::Busy;
        break;
    case Phonecall::Ringing:
        // Announced only when the application knows of no call. If a call rings beside a held one,
        // the state stays Hold and nothing is sent; once it is answered, the list gives Busy and
        // the application gets a resume.
        if (before == Phonecall::Hangup) {
            qCDebug(lcSennheiserHeadset) << "send new call";
            send(newCallMsg(kEposCallId, outgoing));
            m_headsetCallState = Phonecall::Ringing;
        }
        break;
    case Phonecall::Hold:
        if (before == Phonecall::Hangup)
            newAndAccepted(true);
        if (m_headsetCallState == Phonecall::Busy || m_headsetCallState == Phonecall::Ringing) {
            // With two calls both on hold no hold message goes out, in keeping with holdCall(),
            // which supports hold for a single call only. The known state then stays as it was.
            if (count < 2) {
                send(callHoldMsg(kEposCallId));
                m_headsetCallState = Phonecall::Hold;
            }
        }
        break;
    default:
        break;
    }
}

} // namespace service::headset
