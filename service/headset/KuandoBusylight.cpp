/*
 * Turns the state of the active call into a colour or ringing command for the light, and plays the
 * chosen ringtone on request. Call changes arrive through showState(), which remembers the last
 * state shown so that repeated signals write nothing. Commands pass through writeCmd(), which
 * holds them back while the USB device list is being refreshed. A repeating timer sends keepalives
 * as long as checkKeepalive() finds a device attached. The connections to the calls exist only
 * between enabling and disabling, while those to the native layer last as long as the object.
 */
#include "service/headset/KuandoBusylight.h"

#include "data/call/PhonecallList.h"
#include "platform/kuando/AbstractKuandoNative.h"
#include "platform/kuando/BusylightCommand.h"
#include "service/headset/HeadsetService.h"
#include "service/store/SettingsStore.h"
#include "service/usb/UsbMonitor.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcKuando, "headset.KuandoBusyLight")

namespace service::headset {

using data::call::Phonecall;
using kuando::BusylightCommand;

namespace {

const QString kRingtoneKey = QStringLiteral("kuando~ringtoneIndex");
const QString kVolumeKey = QStringLiteral("kuando~ringtoneVolumeIndex");
// The state shown before anything was: every state differs from it.
constexpr int kNothingShown = -1;

} // namespace

KuandoBusylight::KuandoBusylight(service::HeadsetService* headsets,
    QSharedPointer<service::SettingsStore> settings, QSharedPointer<service::UsbMonitor> usbMonitor,
    data::call::PhonecallList* calls, std::unique_ptr<kuando::AbstractKuandoNative> native)
    : AbstractHeadset(headsets)
    , m_settings(std::move(settings))
    , m_usbMonitor(std::move(usbMonitor))
    , m_calls(calls)
    , m_native(std::move(native))
{
    m_keepaliveTimer.setInterval(5000);
    connect(&m_keepaliveTimer, &QTimer::timeout, this, &KuandoBusylight::onKeepalive);
    connect(m_native.get(), &kuando::AbstractKuandoNative::deviceAttached, this, [this](const QString& name) {
        Q_EMIT headsetAttached(name);
        // A light plugged in while the support runs shows the calls at once.
        if (m_supportRunning)
            showState(true);
    });
    connect(m_native.get(), &kuando::AbstractKuandoNative::deviceDetached, this,
        &AbstractHeadset::headsetDetached);
    // When the last device of this vendor is gone, its toasts have no subject any more and are
    // taken down, whether or not the support is enabled.
    connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, this, [this] {
        if (m_usbMonitor->attachedVendors().contains(VENDOR_ID) || !this->headsetService())
            return;
        this->headsetService()->removeHeadsetToast(this);
        this->headsetService()->removeEnablingFailedToasts();
    });
}

KuandoBusylight::~KuandoBusylight()
{
    // The native object is destroyed as a member after this body, while QObject drops its
    // connections only later. Without this line a signal sent on its way out could reach the
    // lambdas when other members are already gone.
    m_native->disconnect(this);
}

QString KuandoBusylight::vendorName() const
{
    return QStringLiteral("Kuando Busylight");
}

QStringList KuandoBusylight::alternativeVendorNames() const
{
    return { vendorName() };
}

bool KuandoBusylight::hasAttachedDevice() const
{
    return m_native->hasAttachedDevice();
}

QString KuandoBusylight::configurationPopup() const
{
    return QStringLiteral("mainContent/headset/KuandoPopup.qml");
}

QStringList KuandoBusylight::ringtoneNames()
{
    return { QStringLiteral("NoJingle"), QStringLiteral("OpenOffice"), QStringLiteral("Quiet"),
        QStringLiteral("Funky"), QStringLiteral("FairyTale"), QStringLiteral("KuandoTrain"),
        QStringLiteral("TelephoneNordic"), QStringLiteral("TelephoneOriginal"),
        QStringLiteral("TelephonePickMeUp"), QStringLiteral("IM1"), QStringLiteral("IM2") };
}

QStringList KuandoBusylight::volumeNames()
{
    return { QStringLiteral("Default"), QStringLiteral("Mute"), QStringLiteral("Low"),
        QStringLiteral("Middle"), QStringLiteral("High"), QStringLiteral("Max") };
}

int KuandoBusylight::clipForIndex(int ringtoneIndex)
{
    // Indexes follow ringtoneNames(): 0 is "NoJingle" and becomes -1, 1 to 10 are passed on as
    // they are. An out-of-range index from the settings also becomes -1.
    return ringtoneIndex >= 1 && ringtoneIndex <= 10 ? ringtoneIndex : -1;
}

int KuandoBusylight::volumeCodeForIndex(int volumeIndex)
{
    // The position is the index in volumeNames(), the value is the code sent: "Low" at index 2
    // gives 1, "Max" at index 5 gives 6. An index out of range gets the code of "Default", 2.
    static constexpr int codes[] = { 2, 0, 1, 3, 5, 6 };
    return volumeIndex >= 0 && volumeIndex < 6 ? codes[volumeIndex] : 2;
}

void KuandoBusylight::setRingtoneIndex(int index)
{
    if (index == m_ringtoneIndex)
        return;
    m_ringtoneIndex = index;
    m_settings->setInt(kRingtoneKey, index);
    Q_EMIT ringtoneIndexChanged();
}

void KuandoBusylight::setRingtoneVolumeIndex(int index)
{
    if (index == m_ringtoneVolumeIndex)
        return;
    m_ringtoneVolumeIndex = index;
    m_settings->setInt(kVolumeKey, index);
    Q_EMIT ringtoneVolumeIndexChanged();
}

// Sets the flag only; the callers emit ringtonePlayingChanged() themselves.
void KuandoBusylight::setRingtonePlaying(bool playing)
{
    m_ringtonePlaying = playing;
}

void KuandoBusylight::ring()
{
    writeCmd(BusylightCommand::yellowWithJingle(
        clipForIndex(m_ringtoneIndex), volumeCodeForIndex(m_ringtoneVolumeIndex)));
    checkKeepalive();
}

void KuandoBusylight::writeCmd(const BusylightCommand& command)
{
    if (m_usbMonitor->deviceRefreshInProgress()) {
        // The device list is about to change: the command goes out after the rescan, never lost.
        qCDebug(lcKuando) << "UsbMonitor device refresh in progress, will schedule Kuando cmd";
        // Each held-back command gets its own context object, which makes the connection
        // single-use and drops the command if this object goes first. Several commands waiting for
        // one refresh go out in the order they were given, since Qt serves connections in the
        // order they were made.
        auto* context = new QObject(this);
        connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, context, [this, command, context] {
            qCDebug(lcKuando) << "UsbMonitor device refresh finshed, will execute Kuando cmd";
            // Disconnected at once because deleteLater() takes effect only in the event loop, and
            // another devicesChanged before that would send the command twice. The repeated
            // writeCmd() checks again and waits once more if a new refresh has begun.
            QObject::disconnect(m_usbMonitor.data(), nullptr, context, nullptr);
            context->deleteLater();
            writeCmd(command);
        });
        return;
    }
    m_native->writeCmd(command);
}

void KuandoBusylight::checkKeepalive()
{
    if (m_native->hasAttachedDevice()) {
        // Starting an active timer would begin its 5 s anew, so frequent commands could put the
        // keepalive off again and again.
        if (!m_keepaliveTimer.isActive())
            m_keepaliveTimer.start();
    } else {
        m_keepaliveTimer.stop();
    }
}

void KuandoBusylight::onKeepalive()
{
    writeCmd(BusylightCommand::keepalive());
}

// Green means that the support runs and there are no calls; otherwise the light is left as it is
// and only the keepalive is brought up to date.
void KuandoBusylight::checkIdle()
{
    if (m_supportRunning && m_calls->callsCount() == 0) {
        setRingtonePlaying(false);
        writeCmd(BusylightCommand::green());
    }
    checkKeepalive();
}

void KuandoBusylight::playRingtone()
{
    // A try played again starts its sound anew.
    if (m_ringtonePlaying)
        writeCmd(BusylightCommand::off());
    setRingtonePlaying(true);
    ring();
    Q_EMIT ringtonePlayingChanged();
}

void KuandoBusylight::stopRingtone()
{
    // Only the try stops: a call's ring is the call's.
    if (!m_ringtonePlaying)
        return;
    setRingtonePlaying(false);
    // The state has usually not changed since the try began, so showState() must be forced or it
    // would return early. Without calls, off ends the sound first and checkIdle() then turns the
    // light green if the support runs.
    if (m_supportRunning && m_calls->callsCount() > 0) {
        // The light shows the calls again as they are now.
        showState(true);
    } else {
        writeCmd(BusylightCommand::off());
        checkIdle();
    }
    Q_EMIT ringtonePlayingChanged();
}

void KuandoBusylight::tryToEnable()
{
    Q_EMIT enablingInProgress();
    m_native->enable();
    m_supportRunning = true;
    // Kept so that tryToDisable() can cut exactly these. refreshDevices is connected before
    // showState() below can hold back a command on the same signal.
    m_enabledConnections = {
        connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, m_native.get(),
            &kuando::AbstractKuandoNative::refreshDevices),
        connect(m_calls, &data::call::PhonecallList::callsCountChanged, this,
            &KuandoBusylight::updatePhonecallState),
        connect(m_calls, &data::call::PhonecallList::callStatesChanged, this,
            &KuandoBusylight::updatePhonecallState),
    };
    // Read before showState(), whose ring() uses both values. They are assigned directly, since
    // the setters would write them back to the settings. The defaults 1 and 0 stand for
    // "OpenOffice" at "Default" volume.
    m_ringtoneIndex = m_settings->getValue(kRingtoneKey, 1).toInt();
    m_ringtoneVolumeIndex = m_settings->getValue(kVolumeKey, 0).toInt();
    // The light shows the calls as they are now, also when it comes on during a call.
    if (m_native->hasAttachedDevice())
        showState(true);
    Q_EMIT ringtoneIndexChanged();
    Q_EMIT ringtoneVolumeIndexChanged();
    Q_EMIT supportEnabled();
}

void KuandoBusylight::tryToDisable()
{
    if (m_native->hasAttachedDevice()) {
        // Written before the native layer is disabled below, while it still serves the device.
        writeCmd(BusylightCommand::off());
        setRingtonePlaying(false);
        Q_EMIT ringtonePlayingChanged();
    }
    m_supportRunning = false;
    m_native->disable();
    for (const QMetaObject::Connection& connection : std::exchange(m_enabledConnections, {}))
        disconnect(connection);
    // Makes the first call state after the next enabling count as new, even if it equals the last
    // one shown before.
    m_lastState = kNothingShown;
    checkKeepalive();
    Q_EMIT supportDisabled();
}

void KuandoBusylight::updatePhonecallState()
{
    showState(false);
}

void KuandoBusylight::showState(bool fresh)
{
    const data::call::PhonecallPtr active = m_calls->activeCall(QString());
    // No active call is treated like a hung-up one and leads to checkIdle().
    const Phonecall::PhoneStateType state = active ? active->state() : Phonecall::Hangup;
    const bool outgoing = active && active->outbound();
    // One call change can raise both the count and the state signal; the second finds the same
    // state and stops here. A fresh request passes, as for a light just plugged in that shows
    // nothing yet.
    if (!fresh && int(state) == m_lastState)
        return;
    m_lastState = int(state);
    switch (state) {
    case Phonecall::Busy:
        setRingtonePlaying(false);
        writeCmd(BusylightCommand::red());
        checkKeepalive();
        break;
    case Phonecall::Hangup:
        checkIdle();
        break;
    case Phonecall::Ringing:
        setRingtonePlaying(false);
        // Only an incoming call with no connected call beside it rings with sound. An outgoing
        // call, or a second one during a conversation, gets plain yellow.
        if (!outgoing && !m_calls->hasBusyCall()) {
            ring();
        } else {
            writeCmd(BusylightCommand::yellow());
            checkKeepalive();
        }
        break;
    case Phonecall::Hold:
        // A held call keeps the light red; a light that showed nothing yet (or a try of the
        // sound) turns red now.
        if (fresh) {
            setRingtonePlaying(false);
            writeCmd(BusylightCommand::red());
            checkKeepalive();
        }
        break;
    default:
        break;
    }
    Q_EMIT ringtonePlayingChanged();
}

} // namespace service::headset
