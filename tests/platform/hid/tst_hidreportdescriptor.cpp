// The report descriptor parser: the telephony fields of headsets of each vendor as their models
// declare them (tests/platform/fixtures/hid, each file says where it comes from), and the items
// that decide where a field lies: report ids or none, usage ranges and 4-byte usages, Push and
// Pop, long items, collections that are no telephony collection, signed and unsigned ranges, and
// descriptors that cannot be read.
#include "platform/hid/HidReportDescriptor.h"
#include "platform/hid/HidUsage.h"
#include "support/HidrawStandIn.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform::hid;

namespace {

QString usageName(uint32_t usage)
{
    static const QHash<uint32_t, QString> names {
        { usages::HookSwitch, u"HookSwitch"_s },
        { usages::PhoneMute, u"PhoneMute"_s },
        { usages::Flash, u"Flash"_s },
        { usages::LineBusyTone, u"LineBusy"_s },
        { usages::Button1, u"Button1"_s },
        { usages::Button2, u"Button2"_s },
        { usages::OffHookLed, u"OffHookLed"_s },
        { usages::RingLed, u"RingLed"_s },
        { usages::MuteLed, u"MuteLed"_s },
        { usages::HoldLed, u"HoldLed"_s },
    };
    return names.value(usage,
        u"%1:%2"_s.arg(uint(usage >> 16), 2, 16, QLatin1Char('0'))
            .arg(uint(usage & 0xFFFF), 2, 16, QLatin1Char('0')));
}

QString typeName(HidReportType type)
{
    return type == HidReportType::Input ? u"in"_s : type == HidReportType::Output ? u"out"_s : u"feature"_s;
}

// "in r8 HookSwitch @1+1 0..1 abs", an array field with the value that names it: "[=2]".
QString described(const HidField& field)
{
    QString text = u"%1 r%2 %3 @%4+%5 %6..%7 %8"_s.arg(typeName(field.type))
                       .arg(field.reportId)
                       .arg(usageName(field.usage))
                       .arg(field.bitOffset)
                       .arg(field.bitSize)
                       .arg(field.logicalMinimum)
                       .arg(field.logicalMaximum)
                       .arg(field.relative ? u"rel"_s : u"abs"_s);
    if (field.array)
        text += u" [=%1]"_s.arg(field.arrayValue);
    return text;
}

// "in r8=1": each report's length in bytes, without its id byte.
QStringList lengths(const HidReportDescriptor& descriptor)
{
    QStringList list;
    for (const HidReportType type : { HidReportType::Input, HidReportType::Output }) {
        for (const uint8_t id : descriptor.reportIds(type))
            list << u"%1 r%2=%3"_s.arg(typeName(type)).arg(id).arg(descriptor.reportLength(type, id));
    }
    return list;
}

QByteArray fixture(const QString& name)
{
    return HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/") + name);
}

} // namespace

class TestHidReportDescriptor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headsets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("reportIds");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("Poly Blackwire 3220: a report per LED, mute relative")
            << u"poly-blackwire-3220.rdesc"_s << true
            << QStringList { u"in r8 PhoneMute @0+1 0..1 rel"_s, u"in r8 HookSwitch @1+1 0..1 abs"_s,
                   u"in r8 Flash @2+1 0..1 abs"_s, u"out r9 MuteLed @0+1 0..1 abs"_s,
                   u"out r23 OffHookLed @0+1 0..1 abs"_s, u"out r24 RingLed @0+1 0..1 abs"_s }
            << QStringList { u"in r8=1"_s, u"out r9=1"_s, u"out r23=1"_s, u"out r24=1"_s };
        QTest::newRow("Jabra: the whole state in one report, buttons in an array")
            << u"jabra-engage.rdesc"_s << true
            << QStringList { u"in r2 HookSwitch @0+1 0..1 abs"_s, u"in r2 LineBusy @1+1 0..1 abs"_s,
                   u"in r2 PhoneMute @2+1 0..1 rel"_s, u"in r2 Flash @3+1 0..1 rel"_s,
                   u"in r2 Button1 @4+2 1..2 abs [=1]"_s, u"in r2 Button2 @4+2 1..2 abs [=2]"_s,
                   u"out r3 OffHookLed @0+1 0..1 abs"_s, u"out r3 MuteLed @1+1 0..1 abs"_s,
                   u"out r3 RingLed @2+1 0..1 abs"_s, u"out r3 HoldLed @3+1 0..1 abs"_s }
            << QStringList { u"in r2=2"_s, u"out r3=1"_s };
        QTest::newRow("EPOS: no report ids, behind the consumer controls, LEDs pushed and popped")
            << u"epos-sc.rdesc"_s << false
            << QStringList { u"in r0 HookSwitch @8+1 0..1 rel"_s, u"in r0 PhoneMute @9+1 0..1 abs"_s,
                   u"out r0 OffHookLed @0+1 0..1 abs"_s, u"out r0 RingLed @1+1 0..1 abs"_s,
                   u"out r0 MuteLed @2+1 0..1 abs"_s, u"out r0 HoldLed @3+1 0..1 abs"_s }
            << QStringList { u"in r0=2"_s, u"out r0=2"_s };
        QTest::newRow("Yealink: a report per control, LEDs as a usage range")
            << u"yealink-wh6x.rdesc"_s << true
            << QStringList { u"in r1 HookSwitch @0+1 0..1 abs"_s, u"in r2 PhoneMute @0+1 0..1 rel"_s,
                   u"in r3 Flash @0+1 0..1 rel"_s, u"in r3 LineBusy @1+1 0..1 rel"_s,
                   u"in r3 Button1 @2+1 0..1 rel"_s, u"in r3 Button2 @3+1 0..1 rel"_s,
                   u"out r4 OffHookLed @0+1 0..1 abs"_s, u"out r4 RingLed @1+1 0..1 abs"_s,
                   u"out r4 MuteLed @2+1 0..1 abs"_s, u"out r4 HoldLed @3+1 0..1 abs"_s }
            << QStringList { u"in r1=1"_s, u"in r2=1"_s, u"in r3=1"_s, u"out r4=1"_s };
    }

    void headsets()
    {
        QFETCH(QString, file);
        QFETCH(bool, reportIds);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, reports);
        const QByteArray bytes = fixture(file);
        QVERIFY(!bytes.isEmpty());
        const HidReportDescriptor descriptor = HidReportDescriptor::parse(bytes);
        QVERIFY2(descriptor.isValid(), qPrintable(descriptor.errorString()));
        QVERIFY(descriptor.hasTelephonyCollection());
        QCOMPARE(descriptor.usesReportIds(), reportIds);
        QStringList actual;
        for (const HidField& field : descriptor.fields())
            actual << described(field);
        QCOMPARE(actual, fields);
        QCOMPARE(lengths(descriptor), reports);
    }

    // Small descriptors, each for the item that decides.
    void items_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("reports");
        const QByteArray headset = QByteArray::fromHex("050b0905a101");
        const QByteArray bit = QByteArray::fromHex("150025017501");
        QTest::newRow("long item skipped")
            << headset + bit + QByteArray::fromHex("fe0210aabb0920950181 02c0")
            << QStringList { u"in r0 HookSwitch @0+1 0..1 abs"_s } << QStringList { u"in r0=1"_s };
        QTest::newRow("fewer usages than controls: the last repeats")
            << headset + bit + QByteArray::fromHex("092f0920950381 02c0")
            << QStringList { u"in r0 PhoneMute @0+1 0..1 abs"_s, u"in r0 HookSwitch @1+1 0..1 abs"_s,
                   u"in r0 HookSwitch @2+1 0..1 abs"_s }
            << QStringList { u"in r0=1"_s };
        QTest::newRow("padding and feature reports take bits, not fields")
            << headset + bit + QByteArray::fromHex("8501950781 030920950181 0209209501b102c0")
            << QStringList { u"in r1 HookSwitch @7+1 0..1 abs"_s, u"feature r1 HookSwitch @0+1 0..1 abs"_s }
            << QStringList { u"in r1=1"_s };
        QTest::newRow("Handset and Phone collections are telephony collections")
            << QByteArray::fromHex("050b0904a101") + bit + QByteArray::fromHex("0920950181 02c0")
                + QByteArray::fromHex("050b0901a101") + bit + QByteArray::fromHex("092f950181 02c0")
            << QStringList { u"in r0 HookSwitch @0+1 0..1 abs"_s, u"in r0 PhoneMute @1+1 0..1 abs"_s }
            << QStringList { u"in r0=1"_s };
        QTest::newRow("a headset as a logical collection of another application is none")
            << QByteArray::fromHex("06a0ff0901a101050b0905a102") + bit
                + QByteArray::fromHex("0920950181 02c0c0")
            << QStringList() << QStringList { u"in r0=1"_s };
        QTest::newRow("a telephony application collection nested in a logical one still counts")
            << QByteArray::fromHex("06a0ff0901a102050b0905a101") + bit
                + QByteArray::fromHex("0920950181 06c0c0")
            << QStringList { u"in r0 HookSwitch @0+1 0..1 rel"_s } << QStringList { u"in r0=1"_s };
        QTest::newRow("a Usage Page after the last usage applies to it")
            << headset + bit + QByteArray::fromHex("091705089501 9102c0")
            << QStringList { u"out r0 OffHookLed @0+1 0..1 abs"_s } << QStringList { u"out r0=1"_s };
        QTest::newRow("a Usage Page between usages: each keeps the page of its time")
            << headset + bit + QByteArray::fromHex("0920050809179502 8102c0")
            << QStringList { u"in r0 HookSwitch @0+1 0..1 abs"_s, u"in r0 OffHookLed @1+1 0..1 abs"_s }
            << QStringList { u"in r0=1"_s };
        QTest::newRow("a signed range and an unsigned one-byte maximum")
            << headset + QByteArray::fromHex("15ff250175029501092081 06150025ff7508092f81 02c0")
            << QStringList { u"in r0 HookSwitch @0+2 -1..1 rel"_s, u"in r0 PhoneMute @2+8 0..255 abs"_s }
            << QStringList { u"in r0=2"_s };
        QTest::newRow("Pop without Push keeps the state")
            << headset + bit + QByteArray::fromHex("b40920950181 02c0")
            << QStringList { u"in r0 HookSwitch @0+1 0..1 abs"_s } << QStringList { u"in r0=1"_s };
    }

    void items()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, reports);
        const HidReportDescriptor descriptor = HidReportDescriptor::parse(bytes);
        QVERIFY2(descriptor.isValid(), qPrintable(descriptor.errorString()));
        QStringList actual;
        for (const HidField& field : descriptor.fields())
            actual << described(field);
        QCOMPARE(actual, fields);
        QCOMPARE(lengths(descriptor), reports);
        QCOMPARE(descriptor.hasTelephonyCollection(), !fields.isEmpty());
    }

    // A descriptor that ends inside an item or declares a report larger than hidraw carries.
    void invalid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("ends inside an item")
            << QByteArray::fromHex("050b0905a101 2601") << u"truncated item at byte 6"_s;
        QTest::newRow("ends inside a long item")
            << QByteArray::fromHex("050bfe05") << u"truncated long item at byte 2"_s;
        QTest::newRow("a report of 256 KiB") << QByteArray::fromHex("050b0905a101752096ffff0920 8102c0")
                                             << u"report longer than 16384 bytes at byte 13"_s;
    }

    void invalid()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const HidReportDescriptor descriptor = HidReportDescriptor::parse(bytes);
        QVERIFY(!descriptor.isValid());
        QCOMPARE(descriptor.errorString(), error);
        QVERIFY(descriptor.fields().isEmpty());
    }

    // A field's value across a byte boundary, signed, and an array's slots.
    void fieldValues()
    {
        HidField field;
        field.bitOffset = 6;
        field.bitSize = 4;
        field.logicalMaximum = 15;
        const QByteArray data = QByteArray::fromHex("c003");
        QCOMPARE(field.value(data), 15);
        field.logicalMinimum = -8;
        field.logicalMaximum = 7;
        QCOMPARE(field.value(data), -1);
        QCOMPARE(field.value(QByteArray::fromHex("c0")), 3); // the missing bits read 0
        QByteArray written;
        field.setSlot(written, 0, 0x5);
        QCOMPARE(written.toHex(), QByteArray("4001"));

        HidField array;
        array.array = true;
        array.bitSize = 8;
        array.count = 3;
        array.logicalMinimum = 1;
        array.logicalMaximum = 20;
        array.arrayValue = 7;
        QCOMPARE(array.value(QByteArray::fromHex("030700")), 1);
        QCOMPARE(array.value(QByteArray::fromHex("030400")), 0);
        QByteArray arrayData;
        array.setSlot(arrayData, 2, 7);
        QCOMPARE(arrayData.toHex(), QByteArray("000007"));
    }
};

QTEST_GUILESS_MAIN(TestHidReportDescriptor)
#include "tst_hidreportdescriptor.moc"
