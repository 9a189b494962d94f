#include "platform/kuando/HidKuandoNative.h"

#include "platform/kuando/BusylightCommand.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcKuandoNative, "headset.KuandoNative")

namespace kuando {

HidKuandoNative::HidKuandoNative(std::unique_ptr<HidDeviceAccess> access, QObject* parent)
    : AbstractKuandoNative(parent)
    , m_access(std::move(access))
{ }

HidKuandoNative::~HidKuandoNative()
{
    if (m_open)
        m_access->close();
}

bool HidKuandoNative::isBusylight(uint16_t vendorId, uint16_t productId)
{
    if (vendorId == 0x04D8)
        return productId == 0xF848;
    if (vendorId == 0x27BB)
        return productId >= 0x3BCA && productId <= 0x3BCF;
    return false;
}

QString HidKuandoNative::deviceName()
{
    return QStringLiteral("Kuando Busylight");
}

void HidKuandoNative::enable()
{
    if (!m_open) {
        if (!m_access->open()) {
            qCWarning(lcKuandoNative) << "Failed to open HID access, kuando integration will not work";
            return;
        }
        m_open = true;
    }
    refreshDevices();
}

void HidKuandoNative::disable()
{
    const auto known = std::exchange(m_devices, {});
    for (qsizetype i = 0; i < known.size(); ++i)
        Q_EMIT deviceDetached(deviceName());
    if (m_open)
        m_access->close();
    m_open = false;
}

void HidKuandoNative::refreshDevices()
{
    if (!m_open)
        return;
    QList<QByteArray> found;
    for (const HidDeviceInfo& device : m_access->devices()) {
        if (isBusylight(device.vendorId, device.productId) && !found.contains(device.path))
            found.append(device.path);
    }
    const QList<QByteArray> previous = std::exchange(m_devices, found);
    for (const QByteArray& path : found) {
        if (!previous.contains(path))
            Q_EMIT deviceAttached(deviceName());
    }
    for (const QByteArray& path : previous) {
        if (!found.contains(path))
            Q_EMIT deviceDetached(deviceName());
    }
    qCDebug(lcKuandoNative) << "Found kuando devices" << m_devices;
}

void HidKuandoNative::writeCmd(const BusylightCommand& command)
{
    if (m_devices.isEmpty())
        return;
    const QByteArray report = command.generateBytes();
    for (const QByteArray& path : std::as_const(m_devices)) {
        const QString error = m_access->writeReport(path, report);
        if (!error.isEmpty())
            qCDebug(lcKuandoNative) << "ERROR on writing to" << path << error;
    }
}

} // namespace kuando
