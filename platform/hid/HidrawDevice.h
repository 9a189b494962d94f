#pragma once

#include "platform/hid/HidReportDescriptor.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform::hid {

// One hidraw node (/dev/hidrawN) with what sysfs tells of it: its HID device's report descriptor
// (<sysfs>/class/hidraw/hidrawN/device/report_descriptor, which hidapi cannot read) and its bus,
// vendor, product and name (the HID device's uevent: HID_ID, HID_NAME). Reads the node's input
// reports on the event loop and writes output reports. The sysfs and /dev folders can be a
// stand-in's: the node then may be anything that opens read-write, such as a pty's slave, which
// can hand several reports in one read: they are split by the lengths that the descriptor gives.
class HidrawDevice : public QObject
{
    Q_OBJECT

public:
    static constexpr uint32_t busUsb = 0x03;
    static constexpr uint32_t busBluetooth = 0x05;

    explicit HidrawDevice(const QString& name, const QString& sysfsRoot = QStringLiteral("/sys"),
        const QString& devRoot = QStringLiteral("/dev"), QObject* parent = nullptr);
    ~HidrawDevice() override;

    // Reads the device's entry in sysfs and parses its descriptor; false with errorString().
    bool readSysfs();
    // Opens the node (read-write, non-blocking) and starts reading; false with errorString().
    bool openNode();
    void close();
    bool isOpen() const { return m_fd >= 0; }

    QString name() const { return m_name; }
    QString nodePath() const;
    uint32_t bus() const { return m_bus; }
    uint16_t vendorId() const { return m_vendorId; }
    uint16_t productId() const { return m_productId; }
    QString productName() const { return m_productName; }
    const HidReportDescriptor& descriptor() const { return m_descriptor; }
    QString errorString() const { return m_error; }

    // Writes one output report: its id byte (0 for a device without report ids) and its data.
    bool writeReport(uint8_t reportId, const QByteArray& data);

Q_SIGNALS:
    // One input report: its id (0 without report ids) and its data after the id byte.
    void inputReport(uint8_t reportId, const QByteArray& data);
    // The node ended (the device is gone): nothing more is read; emitted once.
    void closed();

private:
    void onReadable();
    void handleChunk(QByteArray chunk);

    const QString m_name;
    const QString m_sysfsRoot;
    const QString m_devRoot;
    HidReportDescriptor m_descriptor;
    uint32_t m_bus = 0;
    uint16_t m_vendorId = 0;
    uint16_t m_productId = 0;
    QString m_productName;
    QString m_error;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform::hid
