/*
 * Follows the telephony nodes of one vendor and, while running, keeps them open, lights them by
 * the state of the calls and turns their input into button signals. A monitor feeds the map of
 * present nodes, whether or not the driver runs; start() and onAdded() open nodes from it, and
 * close() or stop() lets them go. Calls are never tracked one by one: scheduleSync() leads to
 * syncState(), which works out the LEDs from the full call list.
 */
#include "service/headset/HidrawHeadsetDriver.h"

#include "data/call/PhonecallList.h"
#include "data/device/Device.h"
#include "platform/hid/DirectoryHidrawMonitor.h"
#include "platform/hid/HidTelephonyDevice.h"
#include "platform/hid/HidrawDevice.h"
#include "platform/hid/UdevHidrawMonitor.h"
#include "service/headset/AbstractHeadset.h"

#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcHidrawHeadset, "headset.HidrawHeadsetDriver")

namespace service::headset {

using data::call::Phonecall;
using data::call::PhonecallPtr;
using platform::hid::HidrawDevice;
using platform::hid::HidTelephonyDevice;

namespace {

QString sysfsRoot(const QString& root)
{
    // An empty root means the real system; with /tmp/tree the path becomes /tmp/tree/sys.
    return root.isEmpty() ? QStringLiteral("/sys") : root + QStringLiteral("/sys");
}

QString devRoot(const QString& root)
{
    return root.isEmpty() ? QStringLiteral("/dev") : root + QStringLiteral("/dev");
}

bool onSoftphone(const PhonecallPtr& call)
{
    const data::DevicePtr device = call->preferredDevice();
    return device && device->isSoftphone();
}

} // namespace

HidrawHeadsetDriver::HidrawHeadsetDriver(uint16_t vendorId, data::call::PhonecallList* calls, QObject* parent)
    : QObject(parent)
    , m_vendorId(vendorId)
    , m_calls(calls)
    , m_root(qEnvironmentVariable("QV_HIDRAW_ROOT"))
{
    // The zero interval puts the sync off to the event loop, so several call signals sent in one
    // go write the LEDs once, with the final states.
    m_sync.setSingleShot(true);
    m_sync.setInterval(0);
    connect(&m_sync, &QTimer::timeout, this, &HidrawHeadsetDriver::syncState);
    // Following begins at once, before start(), because the presence of a node is what makes the
    // integration offered.
    follow();
}

HidrawHeadsetDriver::~HidrawHeadsetDriver()
{
    // The headsets are left dark and closed.
    stop();
}

void HidrawHeadsetDriver::setRoot(const QString& root)
{
    // The same root again would only close and reopen the headsets, so it is skipped while a
    // monitor exists.
    if (root == m_root && m_monitor)
        return;
    m_root = root;
    // Remembered because stop() clears the flag. The stop has to come before follow(), which
    // replaces the list of present nodes but leaves open devices of the old root alone.
    const bool running = m_running;
    stop();
    follow();
    if (running)
        start();
}

void HidrawHeadsetDriver::follow()
{
    delete m_monitor;
    m_monitor = nullptr;
    // Read before the list is cleared: when the old root had a headset and the new one has none,
    // the change still has to be announced.
    const bool hadPresent = isPresent();
    m_present.clear();
    if (m_root.isEmpty())
        m_monitor = new platform::hid::UdevHidrawMonitor(this);
    else
        m_monitor = new platform::hid::DirectoryHidrawMonitor(sysfsRoot(m_root), this);
    // If the monitor does not start, the list stays empty and nothing is offered.
    if (!m_monitor->start()) {
        qCWarning(lcHidrawHeadset).noquote() << "cannot follow the hidraw devices of" << sysfsRoot(m_root);
    } else {
        connect(m_monitor, &platform::hid::HidrawMonitor::added, this, &HidrawHeadsetDriver::onAdded);
        connect(m_monitor, &platform::hid::HidrawMonitor::removed, this, &HidrawHeadsetDriver::onRemoved);
        for (const QString& node : m_monitor->present()) {
            // A temporary object that only reads sysfs. The node itself is not opened, so a
            // headset can be listed before it is known whether the user may open it.
            HidrawDevice device(node, sysfsRoot(m_root), devRoot(m_root));
            if (device.readSysfs() && device.vendorId() == m_vendorId
                && device.descriptor().hasTelephonyCollection())
                m_present.insert(node, device.productName());
        }
    }
    if (hadPresent || isPresent())
        Q_EMIT presentChanged();
}

void HidrawHeadsetDriver::onAdded(const QString& node)
{
    // A node that was already listed is not opened or announced a second time.
    if (m_present.contains(node))
        return;
    HidrawDevice device(node, sysfsRoot(m_root), devRoot(m_root));
    if (!device.readSysfs() || device.vendorId() != m_vendorId
        || !device.descriptor().hasTelephonyCollection())
        return;
    m_present.insert(node, device.productName());
    qCDebug(lcHidrawHeadset).noquote() << "telephony node" << node << "of" << device.productName();
    // The driver keeps running after its last headset is unplugged, until it is stopped. One
    // plugged in again before that is opened right here.
    if (m_running)
        open(node);
    Q_EMIT presentChanged();
}

void HidrawHeadsetDriver::onRemoved(const QString& node)
{
    // Closing comes first, so the detached headset is reported before the offer changes. For a
    // node that was never opened close() does nothing.
    close(node);
    if (m_present.remove(node) > 0)
        Q_EMIT presentChanged();
}

bool HidrawHeadsetDriver::start()
{
    // Set before the nodes are opened, since open() asks for a sync and scheduleSync() ignores
    // that while the driver is not running.
    m_running = true;
    m_error.clear();
    int opened = 0;
    // Goes over a copy of the keys, because open() emits signals. A node that is open already
    // counts as opened, so a repeated start() succeeds; with three nodes of which one opens, the
    // result is true.
    for (const QString& node : m_present.keys())
        opened += (m_devices.contains(node) || open(node)) ? 1 : 0;
    // No recorded error means that no node failed, so there was none to try.
    if (opened == 0 && m_error.isEmpty())
        m_error = tr("No headset of this vendor is connected.");
    if (opened == 0)
        m_running = false;
    return opened > 0;
}

QString HidrawHeadsetDriver::cannotOpenReason(const QString& vendorName) const
{
    return tr("The %1 headset cannot be opened").arg(vendorName);
}

QString HidrawHeadsetDriver::cannotOpenExplanation() const
{
    // The text in brackets is the error of the last node that failed in start().
    return tr("The client reaches the headset through its hidraw device, which the logged-in user may "
              "open once the client's udev rule (70-quvera-headsets.rules) is installed. Please plug the "
              "headset in again, then click try again. (%1)")
        .arg(m_error);
}

void HidrawHeadsetDriver::stop()
{
    m_running = false;
    m_sync.stop();
    // A copy, as the loop takes the entries out of the map.
    const QStringList nodes = m_devices.keys();
    for (const QString& node : nodes) {
        HidTelephonyDevice* device = m_devices.take(node);
        // The LEDs are cleared while the device is still open; once it is gone they could not be
        // reached.
        device->setIndicators({});
        // A signal of the device may be what brought us here.
        device->disconnect(this);
        device->deleteLater();
    }
    // Only the changed list is reported, not a detached headset, as the hardware is still plugged
    // in.
    if (!nodes.isEmpty())
        Q_EMIT devicesChanged();
}

bool HidrawHeadsetDriver::open(const QString& node)
{
    // The pointer frees the raw device on the failing path; after release() below it is the
    // telephony device's to look after.
    auto raw = std::make_unique<HidrawDevice>(node, sysfsRoot(m_root), devRoot(m_root));
    if (!raw->readSysfs() || !raw->openNode()) {
        qCWarning(lcHidrawHeadset).noquote() << "headset" << node << "not usable:" << raw->errorString();
        m_error = raw->errorString();
        return false;
    }
    const QString name = raw->productName();
    auto* device = new HidTelephonyDevice(raw.release(), this);
    m_devices.insert(node, device);
    qCInfo(lcHidrawHeadset).nospace().noquote()
        << "headset " << node << " " << name << " [vendor:0x" << QString::number(m_vendorId, 16)
        << ", product:0x" << QString::number(device->device()->productId(), 16)
        << ", hookSwitch:" << (device->mirrorsHookSwitch() ? "absolute" : "relative")
        << ", mute:" << (device->latchesMute() ? "latch" : "toggle") << "]";

    // The wanted state is only logged. What the press does is decided from the calls, further up.
    connect(device, &HidTelephonyDevice::hookRequested, this, [this, node](bool offHook) {
        qCDebug(lcHidrawHeadset).noquote()
            << node << "hook switch, asks for" << (offHook ? "off hook" : "on hook");
        Q_EMIT hookButtonPressed();
    });
    connect(device, &HidTelephonyDevice::muteRequested, this, [this, node](bool muted) {
        qCDebug(lcHidrawHeadset).noquote() << node << "phone mute, asks for" << (muted ? "muted" : "unmuted");
        // Without a call there is nothing to mute; the LED is written back after the resync.
        if (m_calls->callsCount() > 0)
            Q_EMIT muteButtonPressed();
    });
    connect(device, &HidTelephonyDevice::flashPressed, this, &HidrawHeadsetDriver::onFlash);
    connect(device, &HidTelephonyDevice::lineBusyPressed, this, &HidrawHeadsetDriver::onLineBusy);
    connect(device, &HidTelephonyDevice::buttonPressed, this, [node](int number) {
        qCDebug(lcHidrawHeadset).noquote() << node << "programmable button" << number << "has no action";
    });
    // The device can notice its removal as well as the monitor. Whichever comes first closes it,
    // and the second finds no entry.
    connect(device, &HidTelephonyDevice::removed, this, [this, node] { close(node); });
    Q_EMIT deviceAttached(name);
    Q_EMIT devicesChanged();
    // A headset plugged in during a call shows it at once.
    scheduleSync();
    return true;
}

void HidrawHeadsetDriver::close(const QString& node)
{
    HidTelephonyDevice* device = m_devices.take(node);
    if (!device)
        return;
    const QString name = device->device()->productName();
    // Cut off before the deferred deletion, so a late signal cannot reach the driver; deleting at
    // once is not possible, as the device's own signal may have led here.
    device->disconnect(this);
    device->deleteLater();
    qCInfo(lcHidrawHeadset).noquote() << "headset" << node << name << "removed";
    Q_EMIT deviceDetached(name);
    Q_EMIT devicesChanged();
}

QStringList HidrawHeadsetDriver::deviceNames() const
{
    QStringList names;
    for (const HidTelephonyDevice* device : m_devices)
        names << device->device()->productName();
    // Sorted so that the answer does not depend on the order of the map.
    names.sort();
    return names;
}

void HidrawHeadsetDriver::scheduleSync()
{
    // Without a running driver there is no LED to set, and stop() has cancelled any sync still
    // waiting.
    if (m_running)
        m_sync.start();
}

void HidrawHeadsetDriver::syncState()
{
    HidTelephonyDevice::Indicators leds;
    bool anyBusy = false;
    bool anyHeld = false;
    for (const PhonecallPtr& call : m_calls->allCalls()) {
        switch (call->state()) {
        // An outgoing call that still rings counts as off hook, since the user has already picked
        // up; only an incoming one lights the ring LED.
        case Phonecall::Ringing:
            (call->outbound() ? leds.offHook : leds.ring) = true;
            break;
        case Phonecall::Busy:
            anyBusy = true;
            break;
        case Phonecall::Hold:
            anyHeld = true;
            break;
        default:
            break;
        }
    }
    // A held call keeps the line off hook, but the hold LED is lit only when no call is active:
    // one busy and one held call give off hook without hold, a held call alone gives both.
    leds.offHook = leds.offHook || anyBusy || anyHeld;
    leds.hold = anyHeld && !anyBusy;
    // Mute is shown only during a call, even if the mute state itself stays set.
    leds.mute = m_calls->muted() && m_calls->callsCount() > 0;
    qCDebug(lcHidrawHeadset).nospace() << "LEDs [ring:" << leds.ring << ", offHook:" << leds.offHook
                                       << ", mute:" << leds.mute << ", hold:" << leds.hold << "]";
    for (HidTelephonyDevice* device : std::as_const(m_devices))
        device->setIndicators(leds);
}

void HidrawHeadsetDriver::onFlash()
{
    bool ringingIn = false;
    bool connected = false;
    for (const PhonecallPtr& call : m_calls->allCalls()) {
        // Busy and held both count as connected. An incoming call alone is therefore not a waiting
        // call, and flash then acts as the hold button.
        ringingIn = ringingIn || (call->state() == Phonecall::Ringing && !call->outbound());
        connected = connected || call->state() == Phonecall::Busy || call->state() == Phonecall::Hold;
    }
    // A waiting call is taken: the hook button's rule answers it, and the connected one is held.
    if (ringingIn && connected) {
        qCDebug(lcHidrawHeadset) << "flash takes the waiting call";
        Q_EMIT hookButtonPressed();
        return;
    }
    Q_EMIT holdButtonPressed();
}

void HidrawHeadsetDriver::onLineBusy()
{
    for (const PhonecallPtr& call : m_calls->allCalls()) {
        // Rejects the first incoming call that rings on the softphone and stops there, so one
        // press never ends two calls; active and outgoing calls are left alone.
        if (call->state() == Phonecall::Ringing && !call->outbound() && onSoftphone(call)) {
            qCDebug(lcHidrawHeadset) << "line busy rejects call:" << call->id();
            Q_EMIT call->doHangup();
            return;
        }
    }
    qCDebug(lcHidrawHeadset) << "line busy without a ringing call";
}

void HidrawHeadsetDriver::forwardTo(AbstractHeadset* headset)
{
    // Signals joined to signals, to be called once per integration: a second call would pass each
    // press on twice. The changed presence arrives as offeredChanged, which starts the service's
    // configuration pass.
    connect(this, &HidrawHeadsetDriver::hookButtonPressed, headset, &AbstractHeadset::hookButtonPressed);
    connect(this, &HidrawHeadsetDriver::holdButtonPressed, headset, &AbstractHeadset::holdButtonPressed);
    connect(this, &HidrawHeadsetDriver::muteButtonPressed, headset, &AbstractHeadset::muteButtonPressed);
    connect(this, &HidrawHeadsetDriver::deviceAttached, headset, &AbstractHeadset::headsetAttached);
    connect(this, &HidrawHeadsetDriver::deviceDetached, headset, &AbstractHeadset::headsetDetached);
    connect(this, &HidrawHeadsetDriver::devicesChanged, headset, &AbstractHeadset::attachedDevicesChanged);
    connect(this, &HidrawHeadsetDriver::presentChanged, headset, &AbstractHeadset::offeredChanged);
}

} // namespace service::headset
