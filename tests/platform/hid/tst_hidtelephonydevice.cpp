// A headset's telephony controls through its hidraw node: the stand-in (support/HidrawStandIn.h)
// plays each vendor's model as its report descriptor declares it (fixtures/hid) on a pty that the
// device opens as it opens /dev/hidrawN, with its sysfs entry in a temporary folder. Call flows on
// each model: a ringing call answered with the hook switch, muting (a toggle or a latch),
// rejecting with line busy, hanging up, a second call's flash, the headset unplugged mid-call;
// and where the models differ: an echo of the host's off-hook state, a held control repeated
// beside a change, a relative control's 1 twice in reports of its own, and the LEDs written again
// after a request that the host leaves unanswered.
#include "platform/hid/HidTelephonyDevice.h"
#include "platform/hid/HidUsage.h"
#include "support/HidrawStandIn.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform::hid;

namespace {

struct Model
{
    const char* name;
    const char* file;
    uint16_t vendor;
    uint16_t product;
    bool lineBusy;
    bool flash;
    bool absoluteHook;
};

const Model kModels[] = {
    { "Poly", "poly-blackwire-3220.rdesc", 0x047f, 0xc056, false, true, true },
    { "Jabra", "jabra-engage.rdesc", 0x0b0e, 0x2477, true, true, true },
    { "EPOS", "epos-sc.rdesc", 0x1395, 0x0080, false, false, false },
    { "Yealink", "yealink-wh6x.rdesc", 0x6993, 0xb0a9, true, true, true },
};

uint32_t control(const QString& name)
{
    static const QHash<QString, uint32_t> controls {
        { u"hook"_s, usages::HookSwitch },
        { u"mute"_s, usages::PhoneMute },
        { u"flash"_s, usages::Flash },
        { u"busy"_s, usages::LineBusyTone },
        { u"button1"_s, usages::Button1 },
        { u"button2"_s, usages::Button2 },
    };
    return controls.value(name);
}

} // namespace

class TestHidTelephonyDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row a script of steps:
    //   host <leds|idle>      the host sets its LEDs; the headset takes them (followLeds()), and
    //                         the stand-in must show them
    //   press|hold|release|echo <control>   the user at the headset (echo: its report again)
    //   expect <event>        the next request of the device ("hook 1", "mute 0", "flash",
    //                         "busy", "button 2", "removed")
    //   resync                the LEDs are written again, unchanged, without the host
    //   unplug                the node ends
    // After the last step no further request came (all reports sent were read).
    void calls_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("steps");
        for (const Model& model : kModels) {
            const auto row = [&](const char* what, const QStringList& steps) {
                QTest::addRow("%s: %s", model.name, what) << QString::fromLatin1(model.file) << steps;
            };
            row("answer a ringing call",
                { u"host ring"_s, u"press hook"_s, u"expect hook 1"_s, u"host offhook"_s });
            row("hang up", { u"host offhook"_s, u"press hook"_s, u"expect hook 0"_s, u"host idle"_s });
            row("mute and unmute",
                { u"host offhook"_s, u"press mute"_s, u"expect mute 1"_s, u"host offhook mute"_s,
                    u"press mute"_s, u"expect mute 0"_s, u"host offhook"_s });
            row("unplugged mid-call", { u"host offhook"_s, u"unplug"_s, u"expect removed"_s });
            if (model.lineBusy)
                row("reject a ringing call",
                    { u"host ring"_s, u"press busy"_s, u"expect busy"_s, u"host idle"_s });
            if (model.flash) {
                row("a second call's flash",
                    { u"host offhook ring"_s, u"press flash"_s, u"expect flash"_s, u"host offhook hold"_s });
            }
            if (model.absoluteHook) {
                row("an echo of the off-hook LED is no press",
                    { u"host ring"_s, u"host offhook"_s, u"echo hook"_s, u"press mute"_s,
                        u"expect mute 1"_s });
            }
        }
        QTest::newRow("Jabra: a held mute repeated beside the hook switch is no second press")
            << u"jabra-engage.rdesc"_s
            << QStringList { u"host offhook"_s, u"hold mute"_s, u"expect mute 1"_s, u"host offhook mute"_s,
                   u"press hook"_s, u"expect hook 0"_s, u"release mute"_s, u"host idle"_s };
        QTest::newRow("Jabra: a programmable button of an array")
            << u"jabra-engage.rdesc"_s << QStringList { u"press button2"_s, u"expect button 2"_s };
        QTest::newRow("Yealink: a relative 1 twice in reports of its own is two presses")
            << u"yealink-wh6x.rdesc"_s
            << QStringList { u"host offhook"_s, u"hold mute"_s, u"expect mute 1"_s, u"host offhook mute"_s,
                   u"hold mute"_s, u"expect mute 0"_s };
        QTest::newRow("Yealink: a programmable button")
            << u"yealink-wh6x.rdesc"_s << QStringList { u"press button1"_s, u"expect button 1"_s };
        QTest::newRow("Poly: an unanswered press has the LEDs written again")
            << u"poly-blackwire-3220.rdesc"_s
            << QStringList { u"host idle"_s, u"press hook"_s, u"expect hook 1"_s, u"resync"_s,
                   u"press hook"_s, u"expect hook 1"_s };
        QTest::newRow("Poly: a second press before the host answers takes the first back")
            << u"poly-blackwire-3220.rdesc"_s
            << QStringList { u"host ring"_s, u"press hook"_s, u"expect hook 1"_s, u"press hook"_s };
        QTest::newRow("EPOS: a toggling hook switch asks for the other state")
            << u"epos-sc.rdesc"_s
            << QStringList { u"host ring"_s, u"press hook"_s, u"expect hook 1"_s, u"resync"_s,
                   u"press hook"_s, u"expect hook 1"_s, u"host offhook"_s, u"press hook"_s,
                   u"expect hook 0"_s };
    }

    void calls()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, steps);
        const QByteArray bytes = HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/") + file);
        HidrawStandIn standIn;
        HidrawStandIn::Node* node = standIn.plugIn(u"hidraw4"_s, bytes, 0x6993, 0xb0a9, u"Headset"_s);
        QVERIFY(node->isValid());

        auto* raw = new HidrawDevice(u"hidraw4"_s, standIn.sysfsRoot(), standIn.devRoot());
        QVERIFY2(raw->readSysfs(), qPrintable(raw->errorString()));
        QVERIFY2(raw->openNode(), qPrintable(raw->errorString()));
        QSignalSpy reports(raw, &HidrawDevice::inputReport);
        HidTelephonyDevice device(raw);
        device.setResyncDelay(100);
        QStringList events;
        connect(&device, &HidTelephonyDevice::hookRequested, this,
            [&](bool on) { events << u"hook %1"_s.arg(on); });
        connect(&device, &HidTelephonyDevice::muteRequested, this,
            [&](bool on) { events << u"mute %1"_s.arg(on); });
        connect(&device, &HidTelephonyDevice::flashPressed, this, [&] { events << u"flash"_s; });
        connect(&device, &HidTelephonyDevice::lineBusyPressed, this, [&] { events << u"busy"_s; });
        connect(&device, &HidTelephonyDevice::buttonPressed, this,
            [&](int n) { events << u"button %1"_s.arg(n); });
        connect(&device, &HidTelephonyDevice::removed, this, [&] { events << u"removed"_s; });
        // Every report the headset sent has been read.
        const auto settle
            = [&] { return QTest::qWaitFor([&] { return reports.size() >= node->reportsSent(); }, 5000); };

        int written = 0;
        QString lit;
        for (const QString& step : steps) {
            const QString verb = step.section(u' ', 0, 0);
            const QString rest = step.section(u' ', 1);
            if (verb == u"host"_s) {
                HidTelephonyDevice::Indicators leds;
                leds.offHook = rest.contains(u"offhook"_s);
                leds.ring = rest.contains(u"ring"_s);
                leds.mute = rest.contains(u"mute"_s);
                leds.hold = rest.contains(u"hold"_s);
                QVERIFY(device.setIndicators(leds));
                node->followLeds();
                // Only the LEDs the model has show.
                QStringList expected;
                for (const auto& [name, usage] :
                    { std::pair { "offhook", usages::OffHookLed }, std::pair { "ring", usages::RingLed },
                        std::pair { "mute", usages::MuteLed }, std::pair { "hold", usages::HoldLed } }) {
                    if (rest.contains(QLatin1String(name)) && device.hasIndicator(usage))
                        expected << QString::fromLatin1(name);
                }
                lit = expected.join(u' ');
                QCOMPARE(node->leds(), lit);
                written = int(node->outputs().size());
            } else if (verb == u"press"_s) {
                node->press(control(rest));
            } else if (verb == u"hold"_s) {
                node->hold(control(rest));
            } else if (verb == u"release"_s) {
                node->release(control(rest));
            } else if (verb == u"echo"_s) {
                node->repeat(control(rest));
            } else if (verb == u"unplug"_s) {
                node->unplug();
            } else if (verb == u"resync"_s) {
                QTRY_VERIFY(node->outputs().size() > written);
                QCOMPARE(node->leds(), lit);
                node->followLeds();
                written = int(node->outputs().size());
            } else if (verb == u"expect"_s) {
                if (rest != u"removed"_s)
                    QVERIFY(settle());
                QTRY_VERIFY(!events.isEmpty());
                QCOMPARE(events.takeFirst(), rest);
            } else {
                QFAIL(qPrintable(u"unknown step "_s + step));
            }
        }
        if (!steps.contains(u"unplug"_s))
            QVERIFY(settle());
        QCOMPARE(events, QStringList());
    }

    // What the device reads from sysfs, and why a device is refused.
    void sysfs()
    {
        HidrawStandIn standIn;
        const QByteArray bytes
            = HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/yealink-wh6x.rdesc"));
        standIn.plugIn(u"hidraw7"_s, bytes, 0x6993, 0xb0a9, u"Yealink WH64 Hybrid"_s, 0x05);
        HidrawDevice device(u"hidraw7"_s, standIn.sysfsRoot(), standIn.devRoot());
        QVERIFY2(device.readSysfs(), qPrintable(device.errorString()));
        QCOMPARE(device.vendorId(), uint16_t(0x6993));
        QCOMPARE(device.productId(), uint16_t(0xb0a9));
        QCOMPARE(device.bus(), HidrawDevice::busBluetooth);
        QCOMPARE(device.productName(), u"Yealink WH64 Hybrid"_s);
        QVERIFY(device.descriptor().hasTelephonyCollection());
        QCOMPARE(device.nodePath(), standIn.devRoot() + u"/hidraw7"_s);

        HidrawDevice missing(u"hidraw8"_s, standIn.sysfsRoot(), standIn.devRoot());
        QVERIFY(!missing.readSysfs());
        QVERIFY2(
            missing.errorString().contains(u"hidraw8/device/uevent"_s), qPrintable(missing.errorString()));

        standIn.plugIn(u"hidraw9"_s, QByteArray::fromHex("050b0905a10126"), 0x6993, 1, u"Broken"_s);
        HidrawDevice broken(u"hidraw9"_s, standIn.sysfsRoot(), standIn.devRoot());
        QVERIFY(!broken.readSysfs());
        QCOMPARE(broken.errorString(), u"report descriptor of hidraw9: truncated item at byte 6"_s);
        QFile::remove(standIn.devRoot() + u"/hidraw9"_s);
        QVERIFY(!broken.openNode());
        QVERIFY(broken.errorString().startsWith(u"cannot open "_s));
    }

    // A stream stand-in hands several reports in one read: each comes on its own, split by the
    // lengths of the descriptor; an unknown report is taken whole.
    void reportsInOneRead()
    {
        HidrawStandIn standIn;
        const QByteArray bytes
            = HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/yealink-wh6x.rdesc"));
        HidrawStandIn::Node* node = standIn.plugIn(u"hidraw1"_s, bytes, 0x6993, 0xb0a9, u"Yealink"_s);
        HidrawDevice device(u"hidraw1"_s, standIn.sysfsRoot(), standIn.devRoot());
        QVERIFY(device.readSysfs() && device.openNode());
        QSignalSpy reports(&device, &HidrawDevice::inputReport);
        node->press(usages::PhoneMute); // two reports written before the device reads
        QTRY_COMPARE(reports.size(), 2);
        QCOMPARE(reports.at(0).at(0).value<uint8_t>(), uint8_t(2));
        QCOMPARE(reports.at(0).at(1).toByteArray(), QByteArray("\x01", 1));
        QCOMPARE(reports.at(1).at(1).toByteArray(), QByteArray("\x00", 1));
    }
};

QTEST_GUILESS_MAIN(TestHidTelephonyDevice)
#include "tst_hidtelephonydevice.moc"
