/*
 * Runs Yealink headsets through a helper program that is reached over a bridge with protobuf
 * messages. Call changes start a short timer, after which syncState() sends ring, off-hook, mute
 * and the call partner to each device the helper has reported. In the other direction, received
 * messages are parsed, dispatched by payload and turned into button signals, a hangup or a dial.
 * The bridge's state decides when the support counts as enabled, and onProcessFinished() decides
 * whether an ended helper is started again or given up, which helperState() then shows as a
 * failure.
 */
#include "service/headset/YealinkHeadset.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "data/roster/Contact.h"
#include "platform/yealink/HelperProgramBridge.h"
#include "service/headset/HeadsetService.h"
#include "service/log/LoggingService.h"
#include "service/toast/ToastService.h"
#include "service/usb/UsbMonitor.h"
#include "util/log/Redaction.h"
#include "yealink.pb.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcYealinkHeadset, "headset.YealinkHeadset")

namespace service::headset {

using data::call::Phonecall;
using data::call::PhonecallPtr;
using qv::proto::yealink::ClientToYealink;
using qv::proto::yealink::YealinkToClient;

namespace {

const QString kFailureToastTag = QStringLiteral("openWebSocketFailureWarning");
const QString kEnablingFailedTag = QStringLiteral("HeadsetEnablingFailed");

const char* onOff(bool on)
{
    return on ? "ON" : "OFF";
}

const char* trueFalse(bool on)
{
    return on ? "true" : "false";
}

// The message's text form for the log, with the call partner's name and number masked.
QString loggable(const ClientToYealink& message)
{
    // Masking is done on a copy, since the message passed in is the one that gets sent.
    ClientToYealink copy = message;
    // The check is needed because a mutable_ accessor creates the field when it is absent, and the
    // log would then show a contact that was never in the message.
    if (copy.has_set_current_talk_contact()) {
        auto* contact = copy.mutable_set_current_talk_contact();
        contact->set_name(service::maskNameForLog(QString::fromStdString(contact->name())).toStdString());
        contact->set_number(
            service::maskNumberForLog(QString::fromStdString(contact->number())).toStdString());
    }
    return QString::fromStdString(copy.ShortDebugString());
}

// A call partner's name or number as the headsets get it: they show a few dozen characters, and a
// longer text from the PBX is cut so that the message stays far below the helper's limit.
QString forHeadset(const QString& text)
{
    constexpr qsizetype maxCharacters = 1000;
    if (text.size() <= maxCharacters)
        return text;
    // Sizes count UTF-16 units, so a cut could split a surrogate pair. With 1200 units and a pair
    // at indexes 999 and 1000, the unit at 999 is a high surrogate and the text is cut to 999
    // units; otherwise 1000 are kept.
    const qsizetype end = text.at(maxCharacters - 1).isHighSurrogate() ? maxCharacters - 1 : maxCharacters;
    return text.left(end);
}

QString loggable(const YealinkToClient& message)
{
    // A copy again, as the received message is still processed after logging. Touching
    // mutable_dial() without the check would replace whatever other payload the message carries,
    // because the payloads share one oneof.
    YealinkToClient copy = message;
    if (copy.has_dial())
        copy.mutable_dial()->set_number(
            service::maskNumberForLog(QString::fromStdString(copy.dial().number())).toStdString());
    return QString::fromStdString(copy.ShortDebugString());
}

} // namespace

YealinkHeadset::YealinkHeadset(service::HeadsetService* headsets, data::Account* account,
    QSharedPointer<service::UsbMonitor> usbMonitor, QSharedPointer<service::ToastService> toasts)
    : AbstractHeadset(headsets)
    , m_account(account)
    , m_usbMonitor(std::move(usbMonitor))
    , m_toasts(std::move(toasts))
    , m_adapter(new platform::yealink::HelperProgramBridge(this, 0))
{
    // The generator captures nothing, so the bridge can call it without depending on this object's
    // state. The size is passed on explicitly because serialized protobuf may contain zero bytes.
    m_adapter->setShutdownMessageGenerator([] {
        ClientToYealink bye;
        bye.mutable_bye();
        const std::string bytes = bye.SerializeAsString();
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    });
    m_adapter->setLogSink(&service::log::LoggingService::logAdapter);
    m_adapter->setProgramName(
        QCoreApplication::applicationDirPath() + QStringLiteral("/quveraClientYealinkAdapter"),
        QStringLiteral("ylAdp"));
    data::Environment* environment = m_account ? m_account->environment() : nullptr;
    if (environment)
        m_adapter->setDebug(environment->debugMode());
    // Starting a running QTimer restarts it, so a burst of changes leads to a single syncState(),
    // 200 ms after the last of them.
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(200);
    connect(&m_syncTimer, &QTimer::timeout, this, &YealinkHeadset::syncState);

    if (environment)
        connect(environment, &data::Environment::debugModeChanged, this, &YealinkHeadset::onDebugModeChanged);
    connect(m_adapter, &platform::yealink::HelperProgramBridge::binaryMessageReceived, this,
        &YealinkHeadset::onWebSocketBinaryMessageReceived);
    connect(m_adapter, &platform::yealink::HelperProgramBridge::processFinished, this,
        &YealinkHeadset::onProcessFinished);
    connect(m_adapter, &platform::yealink::HelperProgramBridge::adapterStateChanged, this,
        &YealinkHeadset::onAdapterStateChanged);
    if (m_usbMonitor)
        connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, this,
            &YealinkHeadset::onUsbDevicesChanged);
    // Only the change to Ignore is acted on here; it stops a helper that is starting or running.
    connect(this, &AbstractHeadset::enabledStateChanged, this, [this] {
        if (enabledState() == Ignore) {
            qCDebug(lcYealinkHeadset) << "headset [state:" << 1 << "]";
            tryToDisable();
        }
    });
}

platform::yealink::HelperProgramBridge* YealinkHeadset::bridge() const
{
    return m_adapter;
}

YealinkHeadset::~YealinkHeadset()
{
    // Cuts the bridge's signals to this object, so that a state change or process end reported
    // during destruction does not run a slot on members that are already gone.
    if (m_adapter)
        m_adapter->disconnect(this);
}

QString YealinkHeadset::vendorName() const
{
    return QStringLiteral("Yealink");
}

QStringList YealinkHeadset::alternativeVendorNames() const
{
    return { vendorName() };
}

bool YealinkHeadset::hasAttachedDevice() const
{
    // Asks the USB monitor and not m_attachedDevices, which is filled only by a running helper. A
    // headset thus counts as attached before the support is enabled.
    return m_usbMonitor && m_usbMonitor->attachedVendors().contains(VENDOR_ID);
}

int YealinkHeadset::helperState() const
{
    if (!m_adapter)
        return platform::yealink::HelperProgramBridge::Stopped;
    const auto state = m_adapter->state();
    // The failure replaces Starting only. In every other state the bridge's own value is passed
    // on, and once m_gaveUp is cleared Starting shows through again.
    return m_gaveUp && state == platform::yealink::HelperProgramBridge::Starting ? HelperFailed : int(state);
}

void YealinkHeadset::updateHelperState()
{
    // Compares the derived value, not the bridge's, so that setting or clearing m_gaveUp is
    // announced even when the bridge itself has not changed state.
    const int state = helperState();
    if (state != m_lastHelperState) {
        m_lastHelperState = state;
        Q_EMIT helperStateChanged();
    }
}

void YealinkHeadset::giveUp(const QString& problem)
{
    // The text is stored before the state is announced, so a listener to helperStateChanged()
    // already finds the reason for the failure.
    setProblem(problem);
    m_gaveUp = true;
    updateHelperState();
    // It may have connected before it ended: the support does not run.
    if (enabled())
        Q_EMIT supportDisabled();
}

void YealinkHeadset::setProblem(const QString& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

void YealinkHeadset::onPhonecallAdded(PhonecallPtr call)
{
    m_syncTimer.start();
    if (call)
        connect(
            call.data(), &Phonecall::finished, this, [this] { m_syncTimer.start(); }, Qt::UniqueConnection);
}

void YealinkHeadset::onDebugModeChanged()
{
    if (m_account && m_account->environment())
        m_adapter->setDebug(m_account->environment()->debugMode());
}

void YealinkHeadset::tryToEnable()
{
    // A helper that is still stopping may be started anew; one that is starting or started is left
    // as it is, which makes repeated calls harmless.
    const auto state = m_adapter->state();
    if (state == platform::yealink::HelperProgramBridge::Stopped
        || state == platform::yealink::HelperProgramBridge::Stopping) {
        qCDebug(lcYealinkHeadset) << "trying to enable headset";
        setProblem(QString());
        // Cleared before start(), because a state change reported during that call goes through
        // helperState() and would otherwise still read as failed.
        m_gaveUp = false;
        m_adapter->start();
        updateHelperState();
    } else {
        qCDebug(lcYealinkHeadset) << "websocket [state:" << state << "]";
    }
}

void YealinkHeadset::tryToDisable()
{
    // The counterpart of tryToEnable(): it acts only on a starting or started helper, so the
    // several places that ask for a stop can do so independently of each other. supportDisabled()
    // is not sent from here but follows when the bridge reports Stopped.
    const auto state = m_adapter->state();
    if (state == platform::yealink::HelperProgramBridge::Starting
        || state == platform::yealink::HelperProgramBridge::Started) {
        qCDebug(lcYealinkHeadset) << "trying to disable headset";
        m_adapter->stop();
    } else {
        qCDebug(lcYealinkHeadset) << "websocket [state:" << state << "]";
    }
}

void YealinkHeadset::onAdapterStateChanged()
{
    // Starting and Stopping give no support signal; they reach listeners through
    // updateHelperState() alone.
    const int state = helperState();
    if (state == platform::yealink::HelperProgramBridge::Stopped)
        Q_EMIT supportDisabled();
    else if (state == platform::yealink::HelperProgramBridge::Started)
        Q_EMIT supportEnabled();
    updateHelperState();
}

void YealinkHeadset::onUsbDevicesChanged()
{
    // Sent for every USB change, attaching included. What follows the check below is only for the
    // case that no device of the vendor is left: its toasts are withdrawn and the helper is
    // stopped.
    Q_EMIT attachedDevicesChanged();
    if (hasAttachedDevice())
        return;
    if (headsetService())
        headsetService()->removeHeadsetToast(this);
    if (m_toasts)
        Q_EMIT m_toasts->removeByTag(kEnablingFailedTag);
    tryToDisable();
}

void YealinkHeadset::onProcessFinished(int exitCode)
{
    // Holds the number of ends before this one, so it is 0 the first time. Each end is counted,
    // whatever its exit code.
    const int earlier = m_countFailure++;
    if (exitCode == noSdkExitCode) {
        // Without the headset SDK every new start would end the same way.
        qCWarning(lcYealinkHeadset)
            << "the helper program found no headset SDK on this computer, not restarting it";
        giveUp(tr("No Yealink headset driver on this computer"));
        // giveUp() has to come first, as it fills m_problem, which is passed here as the
        // explanation.
        Q_EMIT enablingFailed(tr("Yealink headsets are not supported on this computer"), m_problem);
    } else {
        // A helper that could not be started counts as one that could not connect.
        const bool failedToStart = exitCode == platform::yealink::HelperProgramBridge::FailedToStartExitCode;
        const int counted = failedToStart ? socketErrorExitCode : exitCode;
        if (failedToStart)
            setProblem(tr("The Yealink helper program could not be started"));
        // Giving up takes both a used-up count and a connection failure. If maxFailureCount were
        // 3, the first three ends would see 0, 1 and 2 and restart; the fourth would see 3 and
        // give up if it was a socket error or a failed start, while any other exit code would
        // still restart.
        if (earlier < maxFailureCount || counted != socketErrorExitCode) {
            // The helper is brought back only while the bridge is enabled; otherwise its end is
            // just counted and logged.
            if (m_adapter->enabled()) {
                if (m_toasts)
                    Q_EMIT m_toasts->removeByTag(kFailureToastTag);
                m_adapter->start();
            }
        } else {
            giveUp(tr("Unable to support Yealink headset"));
            if (m_toasts) {
                Q_EMIT m_toasts->warning(
                    lcYealinkHeadset(), tr("Unable to support Yealink headset"), kFailureToastTag, 5000);
            }
        }
    }
    qCDebug(lcYealinkHeadset) << "WebSocketAdapter finished [exitCode:" << exitCode
                              << ", countFailure =" << m_countFailure << "]";
}

void YealinkHeadset::onWebSocketBinaryMessageReceived(const QByteArray& message)
{
    YealinkToClient received;
    // Bytes that do not parse are dropped as a whole, so the handlers below work on complete
    // messages only.
    if (!received.ParseFromArray(message.constData(), int(message.size()))) {
        qCCritical(lcYealinkHeadset) << "could not parse protobuf bytes";
        return;
    }
    qCDebug(lcYealinkHeadset).noquote() << "R <- " << loggable(received);
    processMessage(received);
}

void YealinkHeadset::processMessage(const YealinkToClient& message)
{
    qCDebug(lcYealinkHeadset) << "processing received message";
    switch (message.message_case()) {
    case YealinkToClient::kOffHookButtonPressed:
        onOffHookButtonPressed(message);
        break;
    case YealinkToClient::kMuteButtonPressed:
        onMuteButtonPressed(message);
        break;
    case YealinkToClient::kRejectButtonPressed:
        onRejectButtonPressed(message);
        break;
    case YealinkToClient::kDeviceAttached:
        onDeviceAttached(message);
        break;
    case YealinkToClient::kDeviceDetached:
        onDeviceDetached(message);
        break;
    case YealinkToClient::kDial:
        onDial(message);
        break;
    case YealinkToClient::kFlashButtonPressed:
        onFlashButtonPressed(message);
        break;
    // Also reached by a message with no payload set, for example one that carries only a device
    // id.
    default:
        qCWarning(lcYealinkHeadset).noquote() << "Unknown event payload" << loggable(message);
        break;
    }
}

void YealinkHeadset::onOffHookButtonPressed(const YealinkToClient& message)
{
    const bool inData = message.off_hook_button_pressed().buttonindata();
    // Without an account the count is 0, which is treated like a single call.
    const int calls = m_account ? int(m_account->calls()->allCalls().size()) : 0;
    // Example: one call is answered in the client, syncState() sets off-hook and remembers it in
    // m_lastOffHook, and the headset reports true; that is an echo and is dropped. A report of
    // false passes as a press, and so does any report with two or more calls.
    if (calls <= 1 && inData && m_lastOffHook) {
        // The headset reports the off-hook state that the client has just set.
        qCDebug(lcYealinkHeadset) << "button pressed in quveraClient [type:offhook, value:true]";
        return;
    }
    qCDebug(lcYealinkHeadset).nospace()
        << "button pressed on headset [type:offhook, deviceId:" << quint16(message.deviceid())
        << ", buttonInData:" << trueFalse(inData) << "]";
    Q_EMIT hookButtonPressed();
}

void YealinkHeadset::onMuteButtonPressed(const YealinkToClient& message)
{
    qCDebug(lcYealinkHeadset).nospace()
        << "button pressed on headset [type:mute, deviceId:" << quint16(message.deviceid())
        << ", buttonInData:" << trueFalse(message.mute_button_pressed().buttonindata()) << "]";
    Q_EMIT muteButtonPressed();
}

void YealinkHeadset::onRejectButtonPressed(const YealinkToClient& message)
{
    // Unlike the hook, mute and flash buttons, this one is not passed on as a signal of the
    // headset but hangs up the active call itself. With no account or no active call the press is
    // only logged.
    const PhonecallPtr call = m_account ? m_account->calls()->activeCall(QString()) : PhonecallPtr();
    if (!call) {
        qCDebug(lcYealinkHeadset) << "Hangup pressed, but no call is active";
        return;
    }
    qCDebug(lcYealinkHeadset).nospace()
        << "button pressed on headset [type:reject, deviceId:" << quint16(message.deviceid())
        << ", buttonInData:" << trueFalse(message.reject_button_pressed().buttonindata()) << "]";
    Q_EMIT call->doHangup();
}

void YealinkHeadset::onFlashButtonPressed(const YealinkToClient& message)
{
    qCDebug(lcYealinkHeadset).nospace()
        << "button pressed on headset [type:flash, deviceId:" << quint16(message.deviceid())
        << ", buttonInData:" << trueFalse(message.flash_button_pressed().buttonindata()) << "]";
    // The flash button is the headset's way to hold and resume, so it is handed on as the hold
    // button.
    Q_EMIT holdButtonPressed();
}

void YealinkHeadset::onDeviceAttached(const YealinkToClient& message)
{
    // Ids are cut to 16 bits here and on detaching alike, so both find the same entry: 0x10005
    // becomes 5 in either place. The key is also the id sendToDevices() addresses.
    const uint16_t id = uint16_t(message.deviceid() & 0xFFFF);
    QString name = QString::fromStdString(message.device_attached().devicename());
    // An unnamed device still gets a readable entry in the list.
    if (name.isEmpty())
        name = tr("Yealink headset");
    // Inserting under an id that is already known replaces its name, so a repeated report adds no
    // second device.
    m_attachedDevices.insert(id, name);
    qCDebug(lcYealinkHeadset) << "device attached [deviceId:" << id << ", deviceName:" << name << "]";
    Q_EMIT devicesChanged();
}

void YealinkHeadset::onDeviceDetached(const YealinkToClient& message)
{
    const uint16_t id = uint16_t(message.deviceid() & 0xFFFF);
    m_attachedDevices.remove(id);
    qCDebug(lcYealinkHeadset) << "device detached [deviceId:" << id << "]";
    Q_EMIT devicesChanged();
    // The helper's own list decides here, separately from the USB check in onUsbDevicesChanged();
    // if both notice the last device leaving, the second tryToDisable() finds the helper stopping
    // or stopped and does nothing.
    if (m_attachedDevices.isEmpty()) {
        qCDebug(lcYealinkHeadset) << "all devices detached, shutdown integration";
        tryToDisable();
    }
}

void YealinkHeadset::onDial(const YealinkToClient& message)
{
    if (!m_account)
        return;
    const QString number = QString::fromStdString(message.dial().number());
    const PhonecallPtr active = m_account->calls()->activeCall(QString());
    const data::DevicePtr device = m_account->devices()->selectedDevice();
    // Dialing needs a selected device and no active call. If either is not met, the request is
    // dropped with a log entry and is not kept for later.
    if (!device) {
        qCWarning(lcYealinkHeadset) << "No device selected, can't dial";
        return;
    }
    if (active) {
        qCInfo(lcYealinkHeadset) << "Ignoring dial request, there is already an active call";
        return;
    }
    qCInfo(lcYealinkHeadset) << "Received dial, starting a call [deviceId:" << quint16(message.deviceid())
                             << ", number:" << service::maskNumberForLog(number) << "]";
    device->dial(number);
}

void YealinkHeadset::syncState()
{
    qCDebug(lcYealinkHeadset) << "started syncState";
    if (!m_account)
        return;
    data::call::PhonecallList* calls = m_account->calls();
    const PhonecallPtr active = calls->activeCall(QString());
    // Starting from Hangup means that with no calls, or only ones in Precall or Postcall, neither
    // ring nor off-hook is set below.
    int lowest = Phonecall::Hangup;
    bool anyOutbound = false;
    for (const PhonecallPtr& call : calls->allCalls()) {
        const int state = call->state();
        // The smallest state number among the remaining calls stands for all of them, as the
        // headset shows one state only.
        if (state != Phonecall::Precall && state != Phonecall::Postcall)
            lowest = std::min(lowest, state);
        anyOutbound = anyOutbound || call->outbound();
    }
    // A ringing call sets one of the two, depending on direction: a lone incoming one gives ring
    // on and off-hook off, a lone outgoing one ring off and off-hook on. Both are never on
    // together.
    const bool ring = lowest == Phonecall::Ringing && !anyOutbound;
    const bool offHook = lowest == Phonecall::Busy || lowest == Phonecall::Hold
        || (lowest == Phonecall::Ringing && anyOutbound);
    const bool mute = calls->muted();

    qCDebug(lcYealinkHeadset) << "headset set [ring:" << onOff(ring) << "offhook:" << onOff(offHook)
                              << "mute:" << onOff(mute) << "]";
    ClientToYealink state;
    state.mutable_set_state()->set_boffhook(offHook);
    state.mutable_set_state()->set_bmute(mute);
    state.mutable_set_state()->set_bring(ring);
    sendToDevices(state);

    if (active) {
        const auto participant = active->participant();
        // The name is sent only if the participant has a full name; otherwise it stays empty and
        // the headset gets just the number.
        const QString name = forHeadset(participant && !participant->fullName().isEmpty()
                ? active->callDisplayNameWithoutNumber()
                : QString());
        const QString number = forHeadset(active->participantNumber());
        qCDebug(lcYealinkHeadset) << "headset set [talkContact: [name:" << service::maskNameForLog(name)
                                  << ", number:" << service::maskNumberForLog(number) << "]]";
        ClientToYealink contact;
        contact.mutable_set_current_talk_contact()->set_name(name.toStdString());
        contact.mutable_set_current_talk_contact()->set_number(number.toStdString());
        sendToDevices(contact);
    }
    // Kept for onOffHookButtonPressed(), which needs it to tell the headset's echo of this state
    // from a real press.
    m_lastOffHook = offHook;

    qCDebug(lcYealinkHeadset) << "headset set [mediaAudioStatus:" << onOff(ring) << "]";
    ClientToYealink media;
    // The media audio status follows ring, not off-hook, and is sent on every sync, so it is also
    // switched off again when ringing ends.
    media.mutable_set_media_audio_status()->set_bvalue(ring);
    sendToDevices(media);
}

// Takes the message by value because the device id is written into it anew for each recipient.
// With no device reported by the helper nothing is sent.
void YealinkHeadset::sendToDevices(ClientMessage message)
{
    for (auto it = m_attachedDevices.cbegin(); it != m_attachedDevices.cend(); ++it) {
        message.set_deviceid(it.key());
        send(message);
    }
}

void YealinkHeadset::send(const ClientMessage& message)
{
    // The log gets the masked form, while the bytes sent below keep the full name and number.
    qCDebug(lcYealinkHeadset).noquote() << "S -> " << loggable(message);
    const std::string bytes = message.SerializeAsString();
    m_adapter->sendBinaryMessage(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

} // namespace service::headset
