#include "data/device/Device.h"

#include <QDebug>
#include <QLoggingCategory>

namespace data {

namespace {
Q_LOGGING_CATEGORY(lcDevice, "data.Device")

using qv::cmd::location::DeviceEntry;
} // namespace

Device::Device(const DeviceEntry& entry, QObject* parent)
    : QObject(parent)
    , m_entry(entry)
{
    connect(this, &Device::doDial, this, [this](const QString& number) {
        qCDebug(lcDevice) << "dial executed for device" << this << "to number" << number;
    });
}

Device::~Device() = default;

QString Device::caption() const
{
    const QString caption = m_entry.phonedevice().caption();
    return caption.isEmpty() ? name() : caption;
}

bool Device::hasPeerInfo() const
{
    return !peeruser().isEmpty() && !peerpass().isEmpty();
}

bool Device::isIntegratedSoftphone() const
{
    return type() == QLatin1String(IntegratedSoftphoneType);
}

bool Device::isIntegratedExternalPhone() const
{
    return type() == QLatin1String(IntegratedExternalPhoneType);
}

bool Device::hasCapability(const QString& capability) const
{
    return m_entry.phonedevice().capabilities().contains(capability);
}

bool Device::muteActionAvailable() const
{
    if (!hasCapability(QStringLiteral("mute")))
        return false;
    return !isIntegratedExternalPhone() || m_isCurrentPairedDevice;
}

bool Device::isFollowMeOff() const
{
    return timeoutExternal() < 0 && timeoutInternal() < 0 && timeoutQueue() < 0;
}

void Device::setDelay(int delay, int (DeviceEntry::*get)() const, void (DeviceEntry::*set)(int))
{
    if ((m_entry.*get)() == delay)
        return;
    (m_entry.*set)(delay);
    Q_EMIT delayChanged();
}

void Device::setTimeout(int timeout, int (DeviceEntry::*get)() const, void (DeviceEntry::*set)(int))
{
    setDelay(timeout, get, set);
}

void Device::setDelayInternal(int delay)
{
    setDelay(delay, &DeviceEntry::delayinternal, &DeviceEntry::setDelayinternal);
}

void Device::setDelayExternal(int delay)
{
    setDelay(delay, &DeviceEntry::delayexternal, &DeviceEntry::setDelayexternal);
}

void Device::setDelayQueue(int delay)
{
    setDelay(delay, &DeviceEntry::delayqueue, &DeviceEntry::setDelayqueue);
}

void Device::setTimeoutInternal(int timeout)
{
    setTimeout(timeout, &DeviceEntry::timeoutinternal, &DeviceEntry::setTimeoutinternal);
}

void Device::setTimeoutExternal(int timeout)
{
    setTimeout(timeout, &DeviceEntry::timeoutexternal, &DeviceEntry::setTimeoutexternal);
}

void Device::setTimeoutQueue(int timeout)
{
    setTimeout(timeout, &DeviceEntry::timeoutqueue, &DeviceEntry::setTimeoutqueue);
}

int Device::switchedTimeout(int timeout, bool enabled)
{
    const int magnitude = timeout == 0 ? DefaultTimeout : qAbs(timeout);
    return enabled ? magnitude : -magnitude;
}

void Device::setEnabledInternal(bool enabled)
{
    setTimeoutInternal(switchedTimeout(timeoutInternal(), enabled));
    Q_EMIT enabledInternalChanged();
    Q_EMIT followMeChanged();
}

void Device::setEnabledExternal(bool enabled)
{
    setTimeoutExternal(switchedTimeout(timeoutExternal(), enabled));
    Q_EMIT enabledExternalChanged();
    Q_EMIT followMeChanged();
}

void Device::setEnabledQueue(bool enabled)
{
    setTimeoutQueue(switchedTimeout(timeoutQueue(), enabled));
    Q_EMIT enabledQueueChanged();
    Q_EMIT followMeChanged();
}

void Device::setIsCurrentPairedDevice(bool current)
{
    if (m_isCurrentPairedDevice == current)
        return;
    m_isCurrentPairedDevice = current;
    Q_EMIT isCurrentPairedDeviceChanged();
}

void Device::setGsmOnly(bool gsmOnly)
{
    if (this->gsmOnly() == gsmOnly)
        return;
    m_entry.phonedeviceRef().setGsmOnly(gsmOnly);
    Q_EMIT gsmOnlyChanged();
}

void Device::fillCommand(DeviceEntry& entry) const
{
    qv::cmd::phone::Phonedevice device;
    device.setName(name());
    bool valid = false;
    const int number = id().toInt(&valid);
    device.setId(valid ? number : 0);
    device.setType(type());
    device.setCaption(caption());
    device.setGsmOnly(gsmOnly());

    entry.setConfigurable(configurable());
    entry.setPhonedevice(device);
    entry.setDelayinternal(delayInternal());
    entry.setDelayexternal(delayExternal());
    entry.setDelayqueue(delayQueue());
    entry.setTimeoutinternal(timeoutInternal());
    entry.setTimeoutexternal(timeoutExternal());
    entry.setTimeoutqueue(timeoutQueue());
}

void Device::updateDevice(const DeviceEntry& entry)
{
    const bool keepCredentials = hasPeerInfo()
        && (entry.phonedevice().peeruser().isEmpty() || entry.phonedevice().peerpass().isEmpty());
    const QString user = peeruser();
    const QString password = peerpass();
    m_entry = entry;
    if (keepCredentials) {
        m_entry.phonedeviceRef().setPeeruser(user);
        m_entry.phonedeviceRef().setPeerpass(password);
    }
    Q_EMIT delayChanged();
    Q_EMIT enabledInternalChanged();
    Q_EMIT enabledExternalChanged();
    Q_EMIT enabledQueueChanged();
    Q_EMIT deviceEntryChanged();
    Q_EMIT gsmOnlyChanged();
    Q_EMIT followMeChanged();
}

QDebug operator<<(QDebug debug, const Device* device)
{
    const QDebugStateSaver saver(debug);
    if (!device)
        return debug << "data::Device(nullptr)";
    debug.nospace() << "data::Device(" << static_cast<const void*>(device) << ", name: " << device->name()
                    << ", id: " << device->id() << ", type: " << device->type() << ')';
    return debug;
}

} // namespace data
