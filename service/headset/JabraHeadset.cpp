/*
 * Keeps a table of the attached devices with the indicator values last known for each, and uses it
 * in both directions. Off-hook and mute input is compared with the table, so a report that changes
 * nothing raises no signal. Call signals start a timer, whose run folds all calls into one state
 * and writes what differs from the table. Library callbacks reach the table through the relay's
 * queue, so it needs no lock of its own. The library is initialised by the first successful
 * enabling; later enabling and disabling switch a flag.
 */
#include "service/headset/JabraHeadset.h"

#include "data/call/PhonecallList.h"
#include "platform/jabra/JabraSdk.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>

Q_LOGGING_CATEGORY(lcJabra, "headset.JabraHeadset")

namespace service::headset {

using data::call::Phonecall;

// What the library's callbacks reach: the integration while it lives. A callback queues its work
// to the integration under the lock; the integration detaches itself under the same lock before
// it goes, so no work is queued to it afterwards, and work already queued is dropped with it.
class JabraHeadset::Relay
{
public:
    explicit Relay(JabraHeadset* target)
        : m_target(target)
    { }

    // The target is also the context object of the queued call: Qt runs the work on the target's
    // thread and discards it if the target is destroyed first. The lock covers both the null check
    // and the queueing, so detach() cannot come between them.
    void post(std::function<void(JabraHeadset*)> work)
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_target)
            return;
        JabraHeadset* target = m_target;
        QMetaObject::invokeMethod(
            target, [target, work = std::move(work)] { work(target); }, Qt::QueuedConnection);
    }

    void detach()
    {
        const QMutexLocker lock(&m_mutex);
        m_target = nullptr;
    }

private:
    QMutex m_mutex;
    JabraHeadset* m_target;
};

JabraHeadset::JabraHeadset(service::HeadsetService* headsets, data::call::PhonecallList* calls,
    std::unique_ptr<jabra::JabraSdk> sdk, const QByteArray& appId)
    : AbstractHeadset(headsets)
    , m_calls(calls)
    , m_sdk(std::move(sdk))
    , m_relay(std::make_shared<Relay>(this))
    , m_appId(appId)
{
    // Each start() of a running timer begins the 200 ms again, so a burst of call signals ends in
    // a single syncState() after the last of them.
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(200);
    connect(&m_syncTimer, &QTimer::timeout, this, &JabraHeadset::syncState);
}

JabraHeadset::~JabraHeadset()
{
    // This comes before any member is destroyed. The callbacks hold the relay by shared_ptr, so
    // one that still runs finds a living relay with a null target and returns.
    m_relay->detach();
}

QString JabraHeadset::vendorName() const
{
    return QStringLiteral("Jabra");
}

QStringList JabraHeadset::alternativeVendorNames() const
{
    return { m_dongleName.isEmpty() ? vendorName() : m_dongleName };
}

QString JabraHeadset::configurationPopup() const
{
    return QStringLiteral("mainContent/headset/HeadsetPopup.qml");
}

QString JabraHeadset::textForButtonValue(unsigned button)
{
    static const char* const patterns[] = { "Undefined(%1)", "OffHook(%1)", "Mute(%1)", "Flash(%1)",
        "Redial(%1)", "Key0(%1)", "Key1(%1)", "Key2(%1)", "Key3(%1)", "Key4(%1)", "Key5(%1)", "Key6(%1)",
        "Key7(%1)", "Key8(%1)", "Key9(%1)", "KeyStar(%1)", "KeyPound(%1)", "KeyClear(%1)", "Unknown(%1)",
        "SpeedDial(%1)", "VoiceMail(%1)", "LineBusy(%1)", "RejectCall(%1)", "OutOfRange(%1)",
        "PseudoOffHook(%1)", "Button1(%1)", "Button2(%1)", "Button3(%1)", "VolumeUp(%1)", "VolumeDown(%1)",
        "FireAlarm(%1)", "JackConnection(%1)", "QDConnection(%1)", "HeadsetConnection(%1)" };
    // The button value is the index into the table, so the order of the entries matters. 21 gives
    // "LineBusy(21)"; 40 lies past the end and gives "Unknown(40)".
    const char* pattern = button < std::size(patterns) ? patterns[button] : "Unknown(%1)";
    return QString::fromLatin1(pattern).arg(button);
}

void JabraHeadset::tryToEnable()
{
    // A failed initialisation leaves m_sdkInitialised false, so the next attempt goes through
    // initLibJabra() again. After a success, enabling only sets the flag that onButton() and
    // syncState() test.
    if (!m_sdkInitialised) {
        initLibJabra();
        return;
    }
    m_active = true;
    Q_EMIT supportEnabled();
}

void JabraHeadset::tryToDisable()
{
    // The library stays initialised and keeps the device list current.
    m_active = false;
    Q_EMIT supportDisabled();
}

void JabraHeadset::initLibJabra()
{
    // The callbacks capture the relay and not this object, which may be gone when the library
    // calls.
    const std::shared_ptr<Relay> relay = m_relay;
    jabra::JabraSdk::Callbacks callbacks;
    callbacks.firstScanDone = [relay] {
        qCDebug(lcJabra) << "Jabra support initialized";
        // A QTimer may only be started from its own thread, so even this start goes through the
        // relay.
        relay->post([](JabraHeadset* self) { self->m_syncTimer.start(); });
    };
    callbacks.deviceAttached = [relay](uint16_t id, const QString& name, bool isDongle) {
        relay->post([id, name, isDongle](JabraHeadset* self) { self->onDeviceAttached(id, name, isDongle); });
    };
    callbacks.deviceRemoved
        = [relay](uint16_t id) { relay->post([id](JabraHeadset* self) { self->onDeviceRemoved(id); }); };
    callbacks.buttonInput = [relay](uint16_t id, unsigned button, bool value) {
        relay->post([id, button, value](JabraHeadset* self) { self->onButton(id, button, value); });
    };
    m_sdk->setAppId(m_appId);
    if (!m_sdk->initialize(callbacks)) {
        qCWarning(lcJabra) << "Could not initialize jabra support!";
        Q_EMIT enablingFailed(tr("Enabling Jabra headset failed."), QString());
        return;
    }
    m_sdkInitialised = true;
    m_active = true;
    Q_EMIT supportEnabled();
}

// Runs also while the support is disabled, so the device list is right when it is enabled again.
// The new entry starts with all indicators false, and attaching by itself starts no sync.
void JabraHeadset::onDeviceAttached(uint16_t id, const QString& name, bool isDongle)
{
    Device device;
    device.deviceID = id;
    device.isDongle = isDongle;
    device.name = name;
    m_devices.insert(id, device);
    m_sdk->setHidWorkingState(id, 2);
    applyDongleRule();
    Q_EMIT headsetAttached(name);
}

void JabraHeadset::onDeviceRemoved(uint16_t id)
{
    // take() returns a default Device for an unknown id, in which case the detach signal carries
    // an empty name.
    const QString name = m_devices.take(id).name;
    applyDongleRule();
    Q_EMIT headsetDetached(name);
}

// Run after every change of m_devices. A dongle gets the say only beside another device: with a
// dongle and a headset, m_dongleName is the dongle's name and syncState() passes over the headset;
// once either goes, the name is empty again. Among several dongles the one with the lowest id
// gives the name, as QMap iterates by key.
void JabraHeadset::applyDongleRule()
{
    m_dongleName.clear();
    if (m_devices.size() < 2)
        return;
    for (const Device& device : std::as_const(m_devices)) {
        if (device.isDongle) {
            m_dongleName = device.name;
            return;
        }
    }
}

void JabraHeadset::onButton(uint16_t id, unsigned button, bool value)
{
    if (!m_active || !m_devices.contains(id))
        return;
    Device& device = m_devices[id];
    qCDebug(lcJabra) << "Jabra button pressed" << textForButtonValue(button) << value;
    switch (button) {
    case 1: // off-hook
        qCDebug(lcJabra) << "Got Offhook. deviceID=" << id << " HidInput=" << button << " indata=" << value
                         << " device.isOffhook=" << device.isOffhook;
        // The value is written back to the device in any case, but the signal needs a change.
        // During a connected call isOffhook is true from the last sync, so a report of true is
        // silent and false emits the press. Storing the value before the signal lets a later sync
        // see what the device already shows.
        m_sdk->setOffHook(id, value);
        if (value != device.isOffhook) {
            device.isOffhook = value;
            qCDebug(lcJabra) << "emitting hookButtonPressed()";
            Q_EMIT hookButtonPressed();
        }
        break;
    case 2: // mute
        m_sdk->setMute(id, value);
        if (value != device.isMute) {
            device.isMute = value;
            qCDebug(lcJabra) << "emitting muteButtonPressed()";
            Q_EMIT muteButtonPressed();
        }
        break;
    case 3: // flash: the device keeps showing the hold state written last
        m_sdk->setHold(id, device.isHold);
        qCDebug(lcJabra) << "emitting holdButtonPressed()";
        Q_EMIT holdButtonPressed();
        break;
    default:
        break;
    }
}

void JabraHeadset::syncState()
{
    qCDebug(lcJabra) << "JabraHeadset::syncState";
    if (!m_active)
        return;
    // The lowest enum value among the calls wins, so the order of Phonecall's states decides which
    // one is shown. Without calls the start value Hangup remains.
    int aggregate = Phonecall::Hangup;
    bool anyOutbound = false;
    for (const data::call::PhonecallPtr& call : m_calls->allCalls()) {
        aggregate = std::min(aggregate, int(call->state()));
        anyOutbound = anyOutbound || call->outbound();
    }
    const bool ringing = aggregate == Phonecall::Ringing && !anyOutbound;
    const bool offHook = aggregate == Phonecall::Busy || aggregate == Phonecall::Hold
        || (aggregate == Phonecall::Ringing && anyOutbound);
    const bool hold = aggregate == Phonecall::Hold;
    const bool mute = m_calls->muted();

    for (Device& device : m_devices) {
        const uint16_t id = device.deviceID;
        // Only the writing is skipped here: buttons of the passed-over headset still reach
        // onButton().
        if (!m_dongleName.isEmpty() && !device.isDongle) {
            qCDebug(lcJabra) << "dongle and device attached, do not sync state to headset: " << device.name;
            continue;
        }
        qCDebug(lcJabra) << "sync state for" << device.name;
        // With the aggregate at Hangup every supported indicator is written as off, even where the
        // stored value is off already. The muted state of the call list can outlast the calls, so
        // the mute indicator in particular relies on !reset to go out.
        const bool reset = aggregate == Phonecall::Hangup;
        const auto apply = [this, id, reset](bool supported, bool& stored, bool wanted,
                               void (jabra::JabraSdk::*set)(uint16_t, bool)) {
            if (!supported || (!reset && stored == wanted))
                return;
            stored = wanted;
            (m_sdk.get()->*set)(id, wanted);
        };
        apply(m_sdk->isRingerSupported(id), device.isRinging, ringing && !reset, &jabra::JabraSdk::setRinger);
        apply(m_sdk->isHoldSupported(id), device.isHold, hold && !reset, &jabra::JabraSdk::setHold);
        apply(
            m_sdk->isOffHookSupported(id), device.isOffhook, offHook && !reset, &jabra::JabraSdk::setOffHook);
        apply(m_sdk->isMuteSupported(id), device.isMute, mute && !reset, &jabra::JabraSdk::setMute);
    }
}

} // namespace service::headset
