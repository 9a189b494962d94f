// The device side of the headset integrations without hardware: the USB monitor's vendor logic
// over a scripted device source, the Busylight's reports and its HID access over a recording
// stand-in of the system's HID devices.
#include "platform/kuando/BusylightCommand.h"
#include "platform/kuando/HidKuandoNative.h"
#include "platform/usb/ScanningUsbMonitor.h"
#include "platform/usb/UsbDeviceSource.h"
#include "support/RecordingHid.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks USB vendor reporting and Busylight control with fakes in place of hardware. In the
// monitor tests a scripted source feeds vendor IDs as text into a ScanningUsbMonitor, and a signal
// spy collects the vendor sets that come out. The Busylight tests first check the 64-byte reports
// that commands turn into, then which HID devices receive them. Each test function builds its own
// objects, so no device state passes from one to the next.
Q_DECLARE_METATYPE(kuando::BusylightCommand)

namespace {

using Vendors = QSet<uint16_t>;

// The devices present as the test sets them; records the calls the monitor makes.
class FakeUsbSource : public platform::UsbDeviceSource
{
public:
    // One entry per device, holding its vendor ID as hexadecimal text; a vendor with two devices
    // is listed twice.
    QList<QByteArray> present;
    QStringList calls;
    bool canListen = true;

    bool startListening() override
    {
        calls << u"listen"_s;
        return canListen;
    }
    void stopListening() override { calls << u"stop"_s; }
    QList<QByteArray> presentVendors() override
    {
        calls << u"scan"_s;
        return present;
    }

    void plugIn(const QByteArray& vendor)
    {
        // The list changes before the signal goes out, so a scan made in answer to the signal
        // already sees the device.
        present << vendor;
        Q_EMIT deviceAdded(vendor);
    }
    void pullOut(const QByteArray& vendor)
    {
        // Takes out one entry only, so a second device of the same vendor stays present. The
        // signal names no vendor: the monitor has to scan to learn what is left.
        present.removeOne(vendor);
        Q_EMIT deviceRemoved();
    }
};

struct UsbRig
{
    // The monitor's unique_ptr owns the source; this raw pointer only lets the test script it and
    // read its calls. It must stay declared before the monitor, whose initialiser uses it.
    FakeUsbSource* source = new FakeUsbSource;
    platform::ScanningUsbMonitor monitor { std::unique_ptr<platform::UsbDeviceSource>(source) };
    QSignalSpy reports { &monitor, &platform::AbstractNativeUsbMonitor::devicesChanged };

    Vendors lastReport() const
    {
        // 0xFFFF stands for "no report yet", which keeps that case apart from a report of an empty
        // set.
        return reports.isEmpty() ? Vendors { 0xFFFF } : reports.last().first().value<Vendors>();
    }
};

} // namespace

class TestHeadsetDevices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The spy keeps signal arguments as QVariants, so the set type has to be known to the
    // meta-type system before a report is recorded.
    void initTestCase() { qRegisterMetaType<Vendors>(); }

    void scanReportsEachVendorOnce_data()
    {
        QTest::addColumn<QList<QByteArray>>("present");
        QTest::addColumn<Vendors>("expected");
        QTest::newRow("nothing attached") << QList<QByteArray>() << Vendors();
        // The text is read as hexadecimal: 27bb is 10171 and 047f is 1151.
        QTest::newRow("busylight and poly")
            << QList<QByteArray> { "27bb", "047f" } << Vendors { 10171, 1151 };
        QTest::newRow("two devices of one vendor")
            << QList<QByteArray> { "0b0e", "0b0e" } << Vendors { 2830 };
        QTest::newRow("upper case and newline")
            << QList<QByteArray> { "1395\n", "0B0E" } << Vendors { 5013, 2830 };
        QTest::newRow("unreadable vendor counts as 0")
            << QList<QByteArray> { "", "zz", "27bb" } << Vendors { 0, 10171 };
    }

    void scanReportsEachVendorOnce()
    {
        QFETCH(QList<QByteArray>, present);
        QFETCH(Vendors, expected);
        UsbRig rig;
        rig.source->present = present;
        rig.monitor.startMonitor();
        QCOMPARE(rig.reports.size(), 1);
        QCOMPARE(rig.lastReport(), expected);
        // Listening starts before the scan, so that a device added in between is not missed.
        QCOMPARE(rig.source->calls, (QStringList { u"stop"_s, u"listen"_s, u"scan"_s }));
    }

    // Devices plugged in add their vendor at once; a removal rescans after the delay, once for a
    // burst of removals, and a vendor with a device left stays.
    void addedAtOnceRemovedByOneRescan()
    {
        UsbRig rig;
        rig.monitor.setRescanDelay(30);
        rig.source->present = { "047f" };
        rig.monitor.startMonitor();

        rig.source->plugIn("27bb");
        QCOMPARE(rig.lastReport(), (Vendors { 1151, 10171 }));
        rig.source->plugIn("27bb");
        rig.source->plugIn("0b0e");
        // One report from the start and one for each of the three plug-ins; the second 27bb is
        // reported too, although it leaves the set unchanged.
        QCOMPARE(rig.reports.size(), 4);
        QCOMPARE(rig.lastReport(), (Vendors { 1151, 10171, 2830 }));
        // The single scan is the one from the start: plug-ins are added from the signal's vendor
        // alone.
        QCOMPARE(rig.source->calls.count(u"scan"_s), 1);

        // Forgets the calls of the start, so that the comparison at the end sees only what the
        // removals caused.
        rig.source->calls.clear();
        rig.source->pullOut("27bb");
        rig.source->pullOut("0b0e");
        rig.source->pullOut("047f");
        QCOMPARE(rig.reports.size(), 4); // nothing before the rescan
        // Runs the event loop until the delayed rescan reports. Of 047f, 27bb, 27bb and 0b0e,
        // three were pulled out, which leaves one 27bb.
        QVERIFY(rig.reports.wait());
        QCOMPARE(rig.lastReport(), (Vendors { 10171 }));
        QCOMPARE(rig.source->calls, (QStringList { u"stop"_s, u"listen"_s, u"scan"_s }));
    }

    // Without notifications the first scan still counts.
    void scanWithoutNotifications()
    {
        UsbRig rig;
        rig.source->canListen = false;
        rig.source->present = { "27bb" };
        // Has to be set up before the monitor starts; the test also fails if this warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, "No notifications of USB devices, only the first scan counts");
        rig.monitor.startMonitor();
        QCOMPARE(rig.lastReport(), (Vendors { 10171 }));
    }

    // The reports byte for byte: the first step, then bytes 56 to 63 (the rest is zero).
    void busylightReports_data()
    {
        // The command travels through the data table as a QVariant, which is why its type is
        // declared to the meta-type system at the top.
        QTest::addColumn<kuando::BusylightCommand>("command");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("tail");
        using kuando::BusylightCommand;
        // The last two bytes are the sum of the 62 bytes before them, high byte first. For green
        // the step adds up to 0x10 + 0xff + 0x80 = 0x18f and bytes 56 to 61 to 0x35c, together
        // 0x04eb.
        QTest::newRow("green") << BusylightCommand::green() << QByteArray::fromHex("100000ff00000080")
                               << QByteArray::fromHex("060455ffffff04eb");
        QTest::newRow("off") << BusylightCommand::off() << QByteArray::fromHex("1000000000000080")
                             << QByteArray::fromHex("060455ffffff03ec");
        QTest::newRow("keepalive") << BusylightCommand::keepalive() << QByteArray::fromHex("8f00000000000080")
                                   << QByteArray::fromHex("060455ffffff046b");
        QTest::newRow("red") << BusylightCommand::red() << QByteArray::fromHex("1000ff0000000080")
                             << QByteArray::fromHex("060455ffffff04eb");
        QTest::newRow("yellow") << BusylightCommand::yellow() << QByteArray::fromHex("1000ffff00000080")
                                << QByteArray::fromHex("060455ffffff05ea");
        // The step's last byte packs the sound as 0x80 + jingle * 8 + volume: jingle 1 at volume 2
        // gives 0x8a, jingle 10 at volume 6 gives 0xd6.
        QTest::newRow("jingle 1 volume 2")
            << BusylightCommand::yellowWithJingle(1, 2) << QByteArray::fromHex("1104ffff0003028a")
            << QByteArray::fromHex("060455ffffff05fe");
        QTest::newRow("jingle 10 volume 6")
            << BusylightCommand::yellowWithJingle(10, 6) << QByteArray::fromHex("1104ffff000302d6")
            << QByteArray::fromHex("060455ffffff064a");
        // A negative jingle leaves the bare 0x80: the volume must not leak into the byte.
        QTest::newRow("no sound whatever the volume")
            << BusylightCommand::yellowWithJingle(-1, 6) << QByteArray::fromHex("1104ffff00030280")
            << QByteArray::fromHex("060455ffffff05f4");
        // Without steps the sum covers only the fixed bytes 56 to 61, hence 0x035c.
        QTest::newRow("empty") << BusylightCommand() << QByteArray(8, '\0')
                               << QByteArray::fromHex("060455ffffff035c");
    }

    void busylightReports()
    {
        QFETCH(kuando::BusylightCommand, command);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        const QByteArray report = command.generateBytes();
        QCOMPARE(report.size(), 64);
        QCOMPARE(report.left(8).toHex(' '), head.toHex(' '));
        // Room for the other six steps of eight bytes each, unused by these one-step commands.
        QCOMPARE(report.mid(8, 48), QByteArray(48, '\0'));
        QCOMPARE(report.mid(56).toHex(' '), tail.toHex(' '));
    }

    // Seven steps at most; a command byte below 0x10 is lifted by 0x10, others go as they are.
    void busylightSteps()
    {
        kuando::BusylightCommand command;
        // Offers eight steps with the command bytes 0x0F, 0x11, 0x12 and so on up to 0x17; the
        // eighth is dropped.
        for (int i = 0; i < 8; ++i)
            command.AddStep(kuando::CommandStep(uint8_t(i == 0 ? 0x0F : 0x10 + i), 0, 0, 0, 0, 0, 0, 0x80));
        QCOMPARE(command.steps().size(), 7);
        const QByteArray report = command.generateBytes();
        // 0x0F is below 0x10 and becomes 0x1F, while 0x11 in the next step stays as it is.
        QCOMPARE(uint8_t(report[0]), uint8_t(0x1F));
        QCOMPARE(uint8_t(report[8]), uint8_t(0x11));
        // Step i starts at byte 8 * i, so the seventh starts at 48 and ends at 55, right before
        // the fixed bytes.
        QCOMPARE(uint8_t(report[48]), uint8_t(0x16));
        QCOMPARE(uint8_t(report[55]), uint8_t(0x80));
        QCOMPARE(report.mid(56, 6), QByteArray::fromHex("060455ffffff"));
    }

    // Only the Busylights among the HID devices count; each comes and goes once, and every
    // command reaches each of them as one report.
    void busylightDevices()
    {
        auto* hid = new RecordingHid;
        kuando::HidKuandoNative native { std::unique_ptr<kuando::HidDeviceAccess>(hid) };
        QSignalSpy attached(&native, &kuando::AbstractKuandoNative::deviceAttached);
        QSignalSpy detached(&native, &kuando::AbstractKuandoNative::deviceDetached);
        // Vendor and product must both match: hidraw1 and hidraw4 share a vendor with a Busylight
        // but are not taken, which leaves hidraw0, hidraw2 and hidraw3.
        hid->present = { { "/dev/hidraw0", 0x04D8, 0xF848 }, { "/dev/hidraw1", 0x04D8, 0xF849 },
            { "/dev/hidraw2", 0x27BB, 0x3BCA }, { "/dev/hidraw3", 0x27BB, 0x3BCF },
            { "/dev/hidraw4", 0x27BB, 0x3BD0 }, { "/dev/hidraw5", 0x047F, 0xC056 } };

        native.writeCmd(kuando::BusylightCommand::green()); // disabled: nowhere
        native.refreshDevices();
        QCOMPARE(attached.size(), 0);
        native.enable();
        // Enabling looks for devices by itself, without another refresh.
        QCOMPARE(attached.size(), 3);
        QCOMPARE(attached.first().first().toString(), u"Kuando Busylight"_s);
        QVERIFY(native.hasAttachedDevice());
        native.refreshDevices();
        QCOMPARE(attached.size(), 3);

        // A failing device must not end the round: hidraw3 comes after hidraw2 and still gets its
        // report.
        hid->failing = { "/dev/hidraw2" };
        native.writeCmd(kuando::BusylightCommand::red());
        const QByteArray red = kuando::BusylightCommand::red().generateBytes();
        // The whole list is compared, so it also shows that the green command sent while disabled
        // was never written.
        QCOMPARE(hid->writes,
            (QList<QPair<QByteArray, QByteArray>> {
                { "/dev/hidraw0", red }, { "/dev/hidraw2", red }, { "/dev/hidraw3", red } }));

        // Unplugs hidraw0, which the next refresh reports as one detachment; disabling then
        // reports the remaining two, three in all.
        hid->present.removeFirst();
        native.refreshDevices();
        QCOMPARE(detached.size(), 1);
        native.disable();
        QCOMPARE(detached.size(), 3);
        QVERIFY(!native.hasAttachedDevice());
        // The access is opened once and kept across refreshes and writes until disabling closes
        // it.
        QCOMPARE(hid->opens, 1);
        QCOMPARE(hid->closes, 1);

        // No HID access: nothing is found, nothing is written.
        hid->canOpen = false;
        // Drops the earlier red reports, so that the final check covers only the attempt without
        // access.
        hid->writes.clear();
        QTest::ignoreMessage(QtWarningMsg, "Failed to open HID access, kuando integration will not work");
        native.enable();
        native.writeCmd(kuando::BusylightCommand::red());
        QVERIFY(!native.hasAttachedDevice());
        QVERIFY(hid->writes.isEmpty());
    }
};

// Needs no display, yet provides the application object whose event loop the delayed rescan
// depends on.
QTEST_GUILESS_MAIN(TestHeadsetDevices)
#include "tst_headsetdevices.moc"
