/*
 * Keeps a set of vendor ids in step with a device source and reports it whole. A full scan builds
 * the set, an added device extends it in place, and a removal arms a single-shot timer whose
 * expiry runs the full scan again, because the set alone cannot tell which id to drop.
 */
#include "platform/usb/ScanningUsbMonitor.h"

#include "platform/usb/UsbDeviceSource.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUsbMonitor, "platform.UsbMonitor")

namespace platform {

ScanningUsbMonitor::ScanningUsbMonitor(std::unique_ptr<UsbDeviceSource> source, QObject* parent)
    : AbstractNativeUsbMonitor(parent)
    , m_source(std::move(source))
{
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(200);
    connect(&m_rescanTimer, &QTimer::timeout, this, &ScanningUsbMonitor::startMonitor);
    connect(m_source.get(), &UsbDeviceSource::deviceAdded, this, &ScanningUsbMonitor::onDeviceAdded);
    connect(m_source.get(), &UsbDeviceSource::deviceRemoved, this,
        &ScanningUsbMonitor::onStartRescanDebounceTimer);
}

ScanningUsbMonitor::~ScanningUsbMonitor()
{
    // The source goes first: nothing it reports reaches a half-destroyed monitor.
    m_source->disconnect(this);
    stopMonitor();
}

uint16_t ScanningUsbMonitor::parseVendor(const QByteArray& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    // "046d" gives 0x046D, while "1ffff" reads as a number but does not fit 16 bits and gives 0.
    return ok && value <= 0xFFFF ? uint16_t(value) : 0;
}

void ScanningUsbMonitor::startMonitor()
{
    stopMonitor();
    if (!m_source->startListening())
        qCWarning(lcUsbMonitor) << "No notifications of USB devices, only the first scan counts";
    // Listening first, then the scan: a device added in between is reported twice, never missed.
    for (const QByteArray& vendor : m_source->presentVendors())
        m_vendors.insert(parseVendor(vendor));
    qCDebug(lcUsbMonitor) << "USB vendors attached:" << m_vendors;
    Q_EMIT devicesChanged(m_vendors);
}

void ScanningUsbMonitor::stopMonitor()
{
    // Cleared without a signal, so receivers keep the last reported set until the next scan or
    // added device.
    m_vendors.clear();
    m_source->stopListening();
}

void ScanningUsbMonitor::onStartRescanDebounceTimer()
{
    // Starting a running timer begins its wait anew, so a burst of removals, each within the
    // interval of the last, ends in one scan.
    m_rescanTimer.start();
}

void ScanningUsbMonitor::onDeviceAdded(const QByteArray& vendor)
{
    m_vendors.insert(parseVendor(vendor));
    Q_EMIT devicesChanged(m_vendors);
}

} // namespace platform
