// The system's hidraw nodes through libudev, on umockdev's test bed (the program runs under
// umockdev-wrapper): the nodes present at the start, each one plugged in and pulled out reported
// by its name, and the node's sysfs entry read through the HID device it belongs to.
#pragma push_macro("signals")
#undef signals
#include <umockdev.h>
#pragma pop_macro("signals")

#include "platform/hid/HidrawDevice.h"
#include "platform/hid/UdevHidrawMonitor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using platform::hid::HidrawDevice;
using platform::hid::UdevHidrawMonitor;

class TestUdevHidrawMonitor : public QObject
{
    Q_OBJECT

    UMockdevTestbed* m_bed = nullptr;

    // A HID device with its report descriptor and a hidraw node below it; the node's sysfs path.
    QString addHeadset(const char* hidName, const char* hidId, const char* node, const QByteArray& descriptor)
    {
        gchar* hid = umockdev_testbed_add_device(
            m_bed, "hid", hidName, nullptr, nullptr, "HID_ID", hidId, "HID_NAME", "Test Headset", nullptr);
        QByteArray bytes = descriptor;
        umockdev_testbed_set_attribute_binary(
            m_bed, hid, "report_descriptor", reinterpret_cast<guint8*>(bytes.data()), bytes.size());
        const QByteArray devname = QByteArray("/dev/") + node;
        gchar* raw = umockdev_testbed_add_device(
            m_bed, "hidraw", node, hid, nullptr, "DEVNAME", devname.constData(), nullptr);
        const QString path = QString::fromUtf8(raw);
        // The kernel's link from the node to its HID device.
        gchar* root = umockdev_testbed_get_root_dir(m_bed);
        const QString link = QString::fromUtf8(root) + path + u"/device"_s;
        g_free(root);
        if (!QFile::exists(link))
            QFile::link(u".."_s, link);
        g_free(hid);
        g_free(raw);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Known once a test bed exists.
        UMockdevTestbed* bed = umockdev_testbed_new();
        const bool mocked = umockdev_in_mock_environment();
        g_object_unref(bed);
        QVERIFY2(mocked, "run under umockdev-wrapper");
    }
    void init() { m_bed = umockdev_testbed_new(); }
    void cleanup() { g_object_unref(m_bed); }

    void presentAndPlugged()
    {
        const QByteArray descriptor = QByteArray::fromHex("050b0905a1011500250175019501092081 02c0");
        addHeadset("0003:6993:B0A9.0001", "0003:00006993:0000B0A9", "hidraw0", descriptor);
        g_free(
            umockdev_testbed_add_device(m_bed, "input", "input3", nullptr, nullptr, nullptr)); // not hidraw

        UdevHidrawMonitor monitor;
        QVERIFY(monitor.start());
        QCOMPARE(monitor.present(), QStringList { u"hidraw0"_s });
        HidrawDevice device(u"hidraw0"_s);
        QVERIFY2(device.readSysfs(), qPrintable(device.errorString()));
        QCOMPARE(device.vendorId(), uint16_t(0x6993));
        QCOMPARE(device.productName(), u"Test Headset"_s);
        QVERIFY(device.descriptor().hasTelephonyCollection());

        QSignalSpy added(&monitor, &UdevHidrawMonitor::added);
        QSignalSpy removed(&monitor, &UdevHidrawMonitor::removed);
        const QString second
            = addHeadset("0003:0B0E:2477.0002", "0003:00000B0E:00002477", "hidraw1", descriptor);
        QVERIFY(added.wait(5000));
        QCOMPARE(added.first().first().toString(), u"hidraw1"_s);
        umockdev_testbed_uevent(m_bed, second.toUtf8().constData(), "remove");
        umockdev_testbed_remove_device(m_bed, second.toUtf8().constData());
        QVERIFY(removed.wait(5000));
        QCOMPARE(removed.first().first().toString(), u"hidraw1"_s);
        QCOMPARE(added.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestUdevHidrawMonitor)
#include "tst_udevhidrawmonitor.moc"
