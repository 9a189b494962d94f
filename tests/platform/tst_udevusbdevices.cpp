// The USB devices through libudev, on umockdev's test bed (the program runs under
// umockdev-wrapper): the devices listed at the start, each one plugged in reported at once, and a
// removal followed by a fresh scan, since a removed device no longer tells its vendor.
#include "platform/linux/UdevUsbDeviceSource.h"
#include "platform/usb/ScanningUsbMonitor.h"
#include "support/UsbTestbed.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using platform::ScanningUsbMonitor;
using platform::UdevUsbDeviceSource;
using Vendors = QSet<uint16_t>;
using namespace Qt::StringLiterals;

class TestUdevUsbDevices : public QObject
{
    Q_OBJECT

    std::unique_ptr<UsbTestbed> m_bed;

    static Vendors lastReport(const QSignalSpy& spy)
    {
        return spy.isEmpty() ? Vendors() : spy.last().first().value<Vendors>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<Vendors>();
        const UsbTestbed bed;
        QVERIFY2(UsbTestbed::isMocked(), "run under umockdev-wrapper");
    }

    void init() { m_bed = std::make_unique<UsbTestbed>(); }
    void cleanup() { m_bed.reset(); }

    // The USB devices present, one entry each; interfaces and other subsystems are not devices.
    void presentDevices()
    {
        m_bed->addDevice(u"1-1"_s, "27bb", "3bcd");
        m_bed->addDevice(u"1-2"_s, "0b0e");
        m_bed->addDevice(u"1-3"_s, "0b0e");
        m_bed->addDevice(u"1-4"_s, QByteArray()); // no vendor attribute
        m_bed->addOther(u"1-1:1.0"_s, "usb", "usb_interface", "27bb");
        m_bed->addOther(u"input7"_s, "input", "", "046d");
        UdevUsbDeviceSource source;
        QList<QByteArray> vendors = source.presentVendors();
        std::sort(vendors.begin(), vendors.end());
        QCOMPARE(vendors, (QList<QByteArray> { QByteArray(), "0b0e", "0b0e", "27bb" }));

        ScanningUsbMonitor monitor(std::make_unique<UdevUsbDeviceSource>());
        QSignalSpy reports(&monitor, &ScanningUsbMonitor::devicesChanged);
        monitor.startMonitor();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(lastReport(reports), (Vendors { 0, 0x0b0e, 0x27bb }));
    }

    // Plugged in: reported at once with the complete set. Pulled out: a fresh scan a short while
    // later; another device of the same vendor keeps it in the set.
    void plugInAndPullOut()
    {
        m_bed->addDevice(u"1-9"_s, "046d");
        ScanningUsbMonitor monitor(std::make_unique<UdevUsbDeviceSource>());
        QSignalSpy reports(&monitor, &ScanningUsbMonitor::devicesChanged);
        monitor.startMonitor();
        QCOMPARE(lastReport(reports), Vendors { 0x046d });

        const QString first = m_bed->plugIn(u"1-1"_s, "27bb", "3bcd");
        QVERIFY(reports.wait(5000));
        QCOMPARE(lastReport(reports), (Vendors { 0x046d, 0x27bb }));
        const QString second = m_bed->plugIn(u"1-2"_s, "27bb", "3bca");
        QVERIFY(reports.wait(5000));
        QCOMPARE(lastReport(reports), (Vendors { 0x046d, 0x27bb }));

        QElapsedTimer clock;
        clock.start();
        m_bed->pullOut(first);
        QVERIFY(reports.wait(5000));
        QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(lastReport(reports), (Vendors { 0x046d, 0x27bb }));
        m_bed->pullOut(second);
        QVERIFY(reports.wait(5000));
        QCOMPARE(lastReport(reports), Vendors { 0x046d });
    }

    // Removals close together lead to one scan, after the last of them.
    void removalsCloseTogether()
    {
        const QString a = m_bed->addDevice(u"1-1"_s, "27bb");
        const QString b = m_bed->addDevice(u"1-2"_s, "0b0e");
        const QString c = m_bed->addDevice(u"1-3"_s, "046d");
        ScanningUsbMonitor monitor(std::make_unique<UdevUsbDeviceSource>());
        QSignalSpy reports(&monitor, &ScanningUsbMonitor::devicesChanged);
        monitor.startMonitor();
        reports.clear();
        for (const QString& path : { a, b, c }) {
            m_bed->pullOut(path);
            QTest::qWait(50);
        }
        QVERIFY(reports.wait(5000));
        QCOMPARE(lastReport(reports), Vendors());
        // The marker: a device plugged in afterwards is the next report.
        m_bed->plugIn(u"1-4"_s, "1395");
        QVERIFY(reports.wait(5000));
        QCOMPARE(reports.size(), 2);
        QCOMPARE(lastReport(reports), Vendors { 0x1395 });
    }

    // Stopped: the source listens no more; started again: a full scan.
    void stopAndStartAgain()
    {
        ScanningUsbMonitor monitor(std::make_unique<UdevUsbDeviceSource>());
        QSignalSpy reports(&monitor, &ScanningUsbMonitor::devicesChanged);
        monitor.startMonitor();
        monitor.stopMonitor();
        QVERIFY(monitor.attachedVendors().isEmpty());
        m_bed->plugIn(u"1-1"_s, "27bb");
        monitor.startMonitor();
        QCOMPARE(lastReport(reports), Vendors { 0x27bb });
    }
};

QTEST_GUILESS_MAIN(TestUdevUsbDevices)
#include "tst_udevusbdevices.moc"
