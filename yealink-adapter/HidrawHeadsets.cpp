#include "HidrawHeadsets.h"

#include "platform/hid/DirectoryHidrawMonitor.h"
#include "platform/hid/HidTelephonyDevice.h"
#include "platform/hid/HidUsage.h"
#include "platform/hid/HidrawDevice.h"
#include "platform/hid/UdevHidrawMonitor.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHidrawHeadsets, "YealinkHidraw")

using platform::hid::HidrawDevice;
using platform::hid::HidTelephonyDevice;
namespace usages = platform::hid::usages;

namespace {

constexpr uint32_t kLeds[] = { usages::RingLed, usages::OffHookLed, usages::MuteLed, usages::HoldLed };

} // namespace

HidrawHeadsets::HidrawHeadsets(const QString& standInRoot, const yealink::YealinkSdk::Callbacks& callbacks)
    : m_sysfsRoot(standInRoot.isEmpty() ? QStringLiteral("/sys") : standInRoot + QStringLiteral("/sys"))
    , m_devRoot(standInRoot.isEmpty() ? QStringLiteral("/dev") : standInRoot + QStringLiteral("/dev"))
    , m_standIn(!standInRoot.isEmpty())
    , m_callbacks(callbacks)
{ }

HidrawHeadsets::~HidrawHeadsets()
{
    stop();
}

bool HidrawHeadsets::start()
{
    if (m_standIn)
        m_monitor = new platform::hid::DirectoryHidrawMonitor(m_sysfsRoot, this);
    else
        m_monitor = new platform::hid::UdevHidrawMonitor(this);
    if (!m_monitor->start()) {
        qCCritical(lcHidrawHeadsets).noquote() << "cannot follow the hidraw devices of" << m_sysfsRoot;
        return false;
    }
    connect(m_monitor, &platform::hid::HidrawMonitor::added, this, &HidrawHeadsets::add);
    connect(m_monitor, &platform::hid::HidrawMonitor::removed, this, &HidrawHeadsets::remove);
    for (const QString& name : m_monitor->present())
        add(name);
    return true;
}

void HidrawHeadsets::stop()
{
    m_stopped = true;
    delete m_monitor;
    m_monitor = nullptr;
    qDeleteAll(m_devices);
    m_devices.clear();
    m_ids.clear();
    const QMutexLocker lock(&m_mutex);
    m_states.clear();
}

void HidrawHeadsets::add(const QString& name)
{
    if (m_stopped || m_devices.contains(name))
        return;
    auto* raw = new HidrawDevice(name, m_sysfsRoot, m_devRoot);
    if (!raw->readSysfs()) {
        qCDebug(lcHidrawHeadsets).noquote() << "not a headset:" << raw->errorString();
        delete raw;
        return;
    }
    if (raw->vendorId() != vendorId || !raw->descriptor().hasTelephonyCollection()) {
        delete raw;
        return;
    }
    if (!raw->openNode()) {
        qCWarning(lcHidrawHeadsets).noquote()
            << "Yealink headset" << raw->productName() << "not usable:" << raw->errorString();
        delete raw;
        return;
    }
    auto* device = new HidTelephonyDevice(raw, this);
    const uint16_t id = m_nextId++;
    m_devices.insert(name, device);
    m_ids.insert(name, id);
    State state;
    for (int led = 0; led < 4; ++led)
        state.supported[led] = device->hasIndicator(kLeds[led]);
    {
        const QMutexLocker lock(&m_mutex);
        m_states.insert(id, state);
    }
    qCInfo(lcHidrawHeadsets).nospace().noquote()
        << "headset " << name << " [product:0x" << QString::number(raw->productId(), 16)
        << ", hookSwitch:" << (device->mirrorsHookSwitch() ? "absolute" : "relative")
        << ", mute:" << (device->latchesMute() ? "latch" : "toggle")
        << ", reportIds:" << (raw->descriptor().usesReportIds() ? "yes" : "no") << "]";

    const auto input = [this, id](int input, bool inData) {
        if (!m_stopped && m_callbacks.buttonInput)
            m_callbacks.buttonInput(id, input, inData);
    };
    connect(device, &HidTelephonyDevice::hookRequested, this,
        [input](bool offHook) { input(yealink::OffHook, offHook); });
    connect(device, &HidTelephonyDevice::muteRequested, this,
        [input](bool muted) { input(yealink::Mute, muted); });
    connect(device, &HidTelephonyDevice::flashPressed, this, [input] { input(yealink::Flash, true); });
    connect(device, &HidTelephonyDevice::lineBusyPressed, this, [input] { input(yealink::Reject, true); });
    connect(device, &HidTelephonyDevice::buttonPressed, this, [name](int number) {
        qCDebug(lcHidrawHeadsets).noquote() << name << "programmable button" << number << "has no action";
    });
    connect(device, &HidTelephonyDevice::removed, this, [this, name] { remove(name); });

    yealink::DeviceInfo info;
    info.deviceId = id;
    info.vendorId = raw->vendorId();
    info.name = raw->productName().toUtf8();
    info.connectionType = raw->bus() == HidrawDevice::busBluetooth ? 1 : 0;
    if (m_callbacks.deviceAttached)
        m_callbacks.deviceAttached(info);
}

void HidrawHeadsets::remove(const QString& name)
{
    HidTelephonyDevice* device = m_devices.take(name);
    if (!device)
        return;
    const uint16_t id = m_ids.take(name);
    {
        const QMutexLocker lock(&m_mutex);
        m_states.remove(id);
    }
    // The device may be the one whose signal brought us here.
    device->deleteLater();
    qCInfo(lcHidrawHeadsets).noquote() << "headset" << name << "removed";
    if (!m_stopped && m_callbacks.deviceRemoved)
        m_callbacks.deviceRemoved(id);
}

bool HidrawHeadsets::supports(uint16_t deviceId, Led led) const
{
    const QMutexLocker lock(&m_mutex);
    const auto it = m_states.constFind(deviceId);
    return it != m_states.cend() && it->supported[led];
}

int32_t HidrawHeadsets::set(uint16_t deviceId, Led led, bool on)
{
    const QMutexLocker lock(&m_mutex);
    const auto it = m_states.find(deviceId);
    if (it == m_states.end())
        return noSuchHeadset;
    if (!it->supported[led])
        return notSupported;
    it->on[led] = on;
    // The setters of one state change come one after the other: their LEDs go out together.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &HidrawHeadsets::flush, Qt::QueuedConnection);
    }
    return 0;
}

void HidrawHeadsets::flush()
{
    QHash<uint16_t, State> states;
    {
        const QMutexLocker lock(&m_mutex);
        m_flushQueued = false;
        states = m_states;
    }
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
        const auto state = states.constFind(m_ids.value(it.key()));
        if (state == states.cend())
            continue;
        HidTelephonyDevice::Indicators leds;
        leds.ring = state->on[Ring];
        leds.offHook = state->on[OffHook];
        leds.mute = state->on[Mute];
        leds.hold = state->on[Hold];
        it.value()->setIndicators(leds);
    }
}
