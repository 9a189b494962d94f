#include "service/usb/UsbMonitor.h"

#include "data/account/Account.h"
#include "platform/factory/DeviceAccess.h"
#include "platform/usb/AbstractNativeUsbMonitor.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUsbMonitorService, "service.UsbMonitor")

namespace service {

UsbMonitor::UsbMonitor(std::unique_ptr<platform::AbstractNativeUsbMonitor> native, QObject* parent)
    : AbstractService(parent)
    , m_native(native ? std::move(native) : platform::createUsbMonitor())
{
    setObjectName(QStringLiteral("UsbMonitor"));
    m_notifyTimer.setSingleShot(true);
    m_notifyTimer.setInterval(1000);
    connect(&m_notifyTimer, &QTimer::timeout, this, &UsbMonitor::notifyDevicesChanged);
}

UsbMonitor::~UsbMonitor()
{
    if (m_native)
        m_native->disconnect(this);
}

void UsbMonitor::init()
{
    AbstractService::init();
    connect(m_native.get(), &platform::AbstractNativeUsbMonitor::devicesChanged, this,
        &UsbMonitor::setAttachedVendors);
    data::Account* user = account();
    connect(user, &data::Account::storeStateChanged, this, [this, user] {
        if (user->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    if (user->storeState() == data::Account::StoreReady)
        onStoreReady();
}

void UsbMonitor::setAttachedVendors(const QSet<uint16_t>& vendors)
{
    m_vendors = vendors;
    m_notifyTimer.start();
}

void UsbMonitor::notifyDevicesChanged()
{
    // The refresh has ended with this notification, also when it comes before the delay.
    m_notifyTimer.stop();
    Q_EMIT devicesChanged();
}

void UsbMonitor::onStoreReady()
{
    if (m_storeReady)
        return;
    m_storeReady = true;
    tryToStartUsbMonitor();
}

void UsbMonitor::setStoreReady(bool ready)
{
    if (m_storeReady == ready)
        return;
    m_storeReady = ready;
    if (ready)
        tryToStartUsbMonitor();
}

void UsbMonitor::setMainWindowOpened(bool opened)
{
    if (m_mainWindowOpened == opened)
        return;
    m_mainWindowOpened = opened;
    if (opened)
        tryToStartUsbMonitor();
}

void UsbMonitor::tryToStartUsbMonitor()
{
    // The system's monitor starts once; it runs until the service goes.
    if (m_started || !m_storeReady || !m_mainWindowOpened)
        return;
    m_started = true;
    qCInfo(lcUsbMonitorService) << "Starting the USB monitor";
    m_native->startMonitor();
}

} // namespace service
