#include "platform/linux/HidapiDeviceAccess.h"

#include <QString>

#include <hidapi/hidapi.h>

namespace kuando {

namespace {

QString lastError(hid_device* device)
{
    const wchar_t* text = hid_error(device);
    return text ? QString::fromWCharArray(text) : QStringLiteral("unknown error");
}

} // namespace

HidapiDeviceAccess::~HidapiDeviceAccess()
{
    close();
}

bool HidapiDeviceAccess::open()
{
    if (!m_initialised)
        m_initialised = hid_init() == 0;
    return m_initialised;
}

void HidapiDeviceAccess::close()
{
    if (m_initialised)
        hid_exit();
    m_initialised = false;
}

QList<HidDeviceInfo> HidapiDeviceAccess::devices()
{
    QList<HidDeviceInfo> list;
    if (!m_initialised)
        return list;
    hid_device_info* all = hid_enumerate(0, 0);
    for (const hid_device_info* info = all; info; info = info->next)
        list.append({ QByteArray(info->path), info->vendor_id, info->product_id });
    hid_free_enumeration(all);
    return list;
}

QString HidapiDeviceAccess::writeReport(const QByteArray& path, const QByteArray& report)
{
    hid_device* device = hid_open_path(path.constData());
    if (!device)
        return QStringLiteral("open: ") + lastError(nullptr);
    // The report id comes first; these devices use none, so it is 0.
    QByteArray buffer(1, '\0');
    buffer.append(report);
    QString error;
    const int written = hid_write(
        device, reinterpret_cast<const unsigned char*>(buffer.constData()), size_t(buffer.size()));
    if (written < 0)
        error = QStringLiteral("write: ") + lastError(device);
    else if (written != buffer.size())
        error = QStringLiteral("write: %1 of %2 bytes").arg(written).arg(buffer.size());
    hid_close(device);
    return error;
}

} // namespace kuando
