// One telephony device: its follow-me switches, what it derives from the server's entry, what it
// sends back, how a fresh entry updates it, and that its SIP credentials reach neither the views nor
// the log.
#include "data/device/Device.h"
#include "support/DeviceFixture.h"

#include <QSignalSpy>
#include <QTest>

using data::Device;
using data::DevicePtr;

namespace {

// Starts from the fixture's desk device with id 11 and replaces type and capabilities. By default
// it has no capabilities, so a test that needs muting must ask for it.
DeviceFixture::Spec phone(
    const QString& type = QStringLiteral("Desk phone"), const QStringList& capabilities = {})
{
    DeviceFixture::Spec spec = DeviceFixture::desk(11, QStringLiteral("desk"));
    spec.type = type;
    spec.capabilities = capabilities;
    return spec;
}

} // namespace

// Each test builds its own device from a fixture specification, so nothing is shared between tests
// and their order does not matter.
class TestDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Six cases for each of three call classes, 18 rows in all. Switching turns the sign and keeps
    // the number: 25 becomes -25 and back again. A time of 0 has no number to keep, so 20 is used,
    // as -20 for off and 20 for on.
    void switchCallClass_data()
    {
        QTest::addColumn<QString>("callClass");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<int>("expected");
        for (const char* callClass : { "Internal", "External", "Queue" }) {
            // Adds a row with the call class already filled in. It returns a pointer because a
            // lambda without a declared return type returns by value, and Qt's row object cannot
            // be copied.
            const auto row = [callClass](const char* name) {
                return &(QTest::addRow("%s: %s", callClass, name) << QString::fromLatin1(callClass));
            };
            *row("off keeps the time") << 25 << false << -25;
            *row("on restores it") << -25 << true << 25;
            *row("off when never set up") << 0 << false << -20;
            *row("on when never set up") << 0 << true << 20;
            *row("off when off") << -25 << false << -25;
            *row("on when on") << 25 << true << 25;
        }
    }

    // The sign of a ringing time is the switch; the class's signal and followMeChanged come even
    // when nothing changed, delayChanged only with a new time.
    void switchCallClass()
    {
        QFETCH(QString, callClass);
        QFETCH(int, timeout);
        QFETCH(bool, enable);
        QFETCH(int, expected);
        DevicePtr device = DeviceFixture::device(phone());
        // The property names are put together from the class, for example "timeoutInternal" and
        // "enabledInternal", so one test body covers all three classes.
        const QByteArray timeoutProperty = "timeout" + callClass.toLatin1();
        const QByteArray enabledProperty = "enabled" + callClass.toLatin1();
        // The starting time is set before the spies exist, so its own signals are not counted.
        QVERIFY(device->setProperty(timeoutProperty, timeout));

        QStringList order;
        const QMetaObject* meta = device->metaObject();
        // Takes the signal from the property's declaration, which also checks that each switch
        // announces changes through a notify signal of its own.
        const QMetaMethod classSignal = meta->property(meta->indexOfProperty(enabledProperty)).notifySignal();
        QSignalSpy delayChanged(device.data(), &Device::delayChanged);
        QSignalSpy classChanged(device.data(), classSignal);
        // The signals of all three classes add the same word to the list. If switching one class
        // also announced another, a second "class" would appear and the comparison at the end
        // would fail.
        connect(device.data(), &Device::followMeChanged, this, [&] { order << QStringLiteral("followMe"); });
        connect(
            device.data(), &Device::enabledInternalChanged, this, [&] { order << QStringLiteral("class"); });
        connect(
            device.data(), &Device::enabledExternalChanged, this, [&] { order << QStringLiteral("class"); });
        connect(device.data(), &Device::enabledQueueChanged, this, [&] { order << QStringLiteral("class"); });

        // The switch is an integer property that takes and gives 1 or 0. It reads 1 only when the
        // ringing time is positive.
        QVERIFY(device->setProperty(enabledProperty, enable ? 1 : 0));
        QCOMPARE(device->property(timeoutProperty).toInt(), expected);
        QCOMPARE(device->property(enabledProperty).toInt(), expected > 0 ? 1 : 0);
        // From 25 to 25 the time stays the same and no signal comes; from 0 to -20 there is
        // exactly one.
        QCOMPARE(delayChanged.count(), expected == timeout ? 0 : 1);
        QCOMPARE(classChanged.count(), 1);
        // The class's own signal comes first, so whoever listens to followMeChanged afterwards
        // finds the switch already announced.
        QCOMPARE(order, (QStringList { "class", "followMe" }));
    }

    // A setter stores and signals only a new value.
    void settersSignalOnlyChanges()
    {
        DevicePtr device = DeviceFixture::device(phone());
        QSignalSpy delayChanged(device.data(), &Device::delayChanged);
        QSignalSpy gsmOnlyChanged(device.data(), &Device::gsmOnlyChanged);
        QSignalSpy pairedChanged(device.data(), &Device::isCurrentPairedDeviceChanged);
        device->setDelayInternal(5);
        device->setDelayInternal(5);
        // The fixture's device already has a delay of 0 here, so this call signals nothing, and
        // neither does the repeated 5 above. That leaves two signals: for the delay of 5 and for
        // the queue time of 30.
        device->setDelayExternal(0);
        device->setTimeoutQueue(30);
        device->setGsmOnly(true);
        device->setGsmOnly(true);
        device->setIsCurrentPairedDevice(true);
        device->setIsCurrentPairedDevice(true);
        QCOMPARE(delayChanged.count(), 2);
        QCOMPARE(gsmOnlyChanged.count(), 1);
        QCOMPARE(pairedChanged.count(), 1);
        QCOMPARE(device->delayInternal(), 5);
        QCOMPARE(device->timeoutQueue(), 30);
        QVERIFY(device->gsmOnly());
    }

    // Follow-me counts as off when all three times are negative, whatever their size. A time of 0
    // is not negative, so one class that was never set up is enough to make the answer false.
    void followMeOff_data()
    {
        QTest::addColumn<int>("internal");
        QTest::addColumn<int>("external");
        QTest::addColumn<int>("queue");
        QTest::addColumn<bool>("off");
        QTest::newRow("all off") << -20 << -5 << -1 << true;
        QTest::newRow("internal never set up") << 0 << -5 << -1 << false;
        QTest::newRow("queue rings") << -20 << -5 << 30 << false;
    }

    void followMeOff()
    {
        QFETCH(int, internal);
        QFETCH(int, external);
        QFETCH(int, queue);
        QFETCH(bool, off);
        DevicePtr device = DeviceFixture::device(phone());
        // The times are set directly and not through the switches, which would turn a 0 into 20 or
        // -20 and make the second row impossible.
        device->setTimeoutInternal(internal);
        device->setTimeoutExternal(external);
        device->setTimeoutQueue(queue);
        QCOMPARE(device->isFollowMeOff(), off);
    }

    void kindOfDevice_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("currentPaired");
        QTest::addColumn<bool>("softphone");
        QTest::addColumn<bool>("mute");
        // Lower case on purpose: the check at the end of the test asks for the same capability in
        // capitals.
        const QStringList mute { QStringLiteral("mute") };
        QTest::newRow("softphone") << "Integrated Softphone" << mute << false << true << true;
        // The type is compared with its exact letter case, so this one is no softphone. Muting
        // depends on the capability here and stays available.
        QTest::newRow("letter case differs") << "integrated softphone" << mute << false << false << true;
        QTest::newRow("desk phone without mute") << "Desk phone" << QStringList() << false << false << false;
        // A mobile counts as a softphone whether it is paired here or not, but muting needs both
        // the capability and the pairing with this installation. The two mobile rows differ only
        // in the pairing.
        QTest::newRow("mobile, other installation")
            << "Integrated External Phone" << mute << false << true << false;
        QTest::newRow("mobile, this installation")
            << "Integrated External Phone" << mute << true << true << true;
    }

    void kindOfDevice()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, capabilities);
        QFETCH(bool, currentPaired);
        QFETCH(bool, softphone);
        QFETCH(bool, mute);
        DevicePtr device = DeviceFixture::device(phone(type, capabilities));
        // Pairing is not part of the specification built by phone(), so it is set on the finished
        // device.
        device->setIsCurrentPairedDevice(currentPaired);
        QCOMPARE(device->isSoftphone(), softphone);
        QCOMPARE(device->property("isSoftphone").toBool(), softphone);
        QCOMPARE(device->muteActionAvailable(), mute);
        // Holds for each row, also for those with the "mute" capability, because the lookup
        // respects letter case.
        QCOMPARE(device->hasCapability(QStringLiteral("MUTE")), false);
    }

    // What goes back to the server: the follow-me times, GSM-only, name, id, type and the caption
    // (the name when the device has none); nothing of SIP, capabilities or pairing.
    void fillCommand()
    {
        // The entry is filled with more than may go back. Credentials, capabilities, pairing, SRTP
        // and the GSM number all get values, so finding them empty later shows that they were held
        // back and not just never set.
        DeviceFixture::Spec spec = DeviceFixture::softphone(
            17, QStringLiteral("soft"), QStringLiteral("peer17"), QStringLiteral("secret"));
        spec.capabilities = QStringList { QStringLiteral("dial"), QStringLiteral("mute") };
        spec.paired = true;
        qv::cmd::location::DeviceEntry received = DeviceFixture::entry(spec);
        received.phonedeviceRef().setSrtp(true);
        received.phonedeviceRef().setGsmNumber(QStringLiteral("+49170"));
        received.setDelayinternal(2);
        received.setTimeoutexternal(-25);
        Device device(received);
        // Changed after the device was built from the entry, so the command must carry the
        // device's present state and not a copy of what was received.
        device.setGsmOnly(true);
        device.setTimeoutQueue(30);

        // Starts out as a default entry, so a field that fillCommand() does not touch keeps its
        // default value.
        qv::cmd::location::DeviceEntry sent;
        device.fillCommand(sent);
        QCOMPARE(sent.configurable(), true);
        QCOMPARE(sent.delayinternal(), 2);
        QCOMPARE(sent.timeoutexternal(), -25);
        QCOMPARE(sent.timeoutqueue(), 30);
        const qv::cmd::phone::Phonedevice sentDevice = sent.phonedevice();
        QCOMPARE(sentDevice.id(), 17);
        QCOMPARE(sentDevice.name(), QStringLiteral("soft"));
        // The fixture sets no caption, so the name "soft" takes its place.
        QCOMPARE(sentDevice.caption(), QStringLiteral("soft"));
        QCOMPARE(sentDevice.type(), QStringLiteral("Integrated Softphone"));
        QVERIFY(sentDevice.gsmOnly());
        QVERIFY(sentDevice.peeruser().isEmpty());
        QVERIFY(sentDevice.peerpass().isEmpty());
        QVERIFY(sentDevice.capabilities().isEmpty());
        QVERIFY(!sentDevice.srtp());
        QVERIFY(!sentDevice.paired());
        QVERIFY(sentDevice.gsmNumber().isEmpty());
    }

    void updateCredentials_data()
    {
        // The columns come in three pairs of user and password: what the device has, what the
        // entry brings and what the device should have afterwards.
        QTest::addColumn<QString>("oldUser");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newUser");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("entry without credentials keeps them") << "peer17"
                                                              << "secret"
                                                              << ""
                                                              << ""
                                                              << "peer17"
                                                              << "secret";
        QTest::newRow("new credentials replace them") << "peer17"
                                                      << "secret"
                                                      << "peer18"
                                                      << "n3w"
                                                      << "peer18"
                                                      << "n3w";
        QTest::newRow("new password replaces it") << "peer17"
                                                  << "secret"
                                                  << "peer17"
                                                  << "n3w"
                                                  << "peer17"
                                                  << "n3w";
        // User and password are taken over together or not at all. With only the new user
        // "peer18", the device keeps both "peer17" and "secret" and never ends up with a mixed
        // pair.
        QTest::newRow("half credentials keep them") << "peer17"
                                                    << "secret"
                                                    << "peer18"
                                                    << ""
                                                    << "peer17"
                                                    << "secret";
        // A user without a password does not count as credentials worth keeping. The entry's
        // values are taken even though they are empty, and "peer17" disappears.
        QTest::newRow("device with only a user takes the entry's") << "peer17"
                                                                   << ""
                                                                   << ""
                                                                   << ""
                                                                   << ""
                                                                   << "";
        QTest::newRow("first credentials") << ""
                                           << ""
                                           << "peer17"
                                           << "secret"
                                           << "peer17"
                                           << "secret";
    }

    // The server's fresh entry replaces the device's; credentials that arrive replace the old ones,
    // an entry without them (the stored copy of the locations) keeps those the device has.
    void updateCredentials()
    {
        QFETCH(QString, oldUser);
        QFETCH(QString, oldPassword);
        QFETCH(QString, newUser);
        QFETCH(QString, newPassword);
        QFETCH(QString, user);
        QFETCH(QString, password);
        DevicePtr device = DeviceFixture::device(
            DeviceFixture::softphone(17, QStringLiteral("soft"), oldUser, oldPassword));
        DeviceFixture::Spec fresh
            = DeviceFixture::softphone(17, QStringLiteral("soft"), newUser, newPassword);
        // Not part of the credentials, so it is replaced in every row, also where the old user and
        // password stay.
        fresh.capabilities = QStringList { QStringLiteral("hold") };
        device->updateDevice(DeviceFixture::entry(fresh));
        QCOMPARE(device->peeruser(), user);
        QCOMPARE(device->peerpass(), password);
        QCOMPARE(device->capabilities(), QStringList { QStringLiteral("hold") });
    }

    // A fresh entry announces every property, in a fixed order.
    void updateSignals()
    {
        DevicePtr device = DeviceFixture::device(phone());
        // Collects the signals in the order they arrive, which a separate spy for each signal
        // could not show.
        QStringList order;
        connect(device.data(), &Device::delayChanged, this, [&] { order << "delay"; });
        connect(device.data(), &Device::enabledInternalChanged, this, [&] { order << "internal"; });
        connect(device.data(), &Device::enabledExternalChanged, this, [&] { order << "external"; });
        connect(device.data(), &Device::enabledQueueChanged, this, [&] { order << "queue"; });
        connect(device.data(), &Device::deviceEntryChanged, this, [&] { order << "entry"; });
        connect(device.data(), &Device::gsmOnlyChanged, this, [&] { order << "gsmOnly"; });
        connect(device.data(), &Device::followMeChanged, this, [&] { order << "followMe"; });
        // Connected although the expected list has no "paired": an update leaves the pairing
        // alone, and a signal for it would make the comparison fail.
        connect(device.data(), &Device::isCurrentPairedDeviceChanged, this, [&] { order << "paired"; });
        // The two specifications differ only in the type, yet the times and switches are announced
        // as well: updateDevice() does not first compare old and new values.
        device->updateDevice(DeviceFixture::entry(phone(QStringLiteral("Other phone"))));
        QCOMPARE(order,
            (QStringList { "delay", "internal", "external", "queue", "entry", "gsmOnly", "followMe" }));
        QCOMPARE(device->type(), QStringLiteral("Other phone"));
    }

    // The views see no SIP credentials, and the device's debug output names the device only.
    void credentialsStayInside()
    {
        const QMetaObject& meta = Device::staticMetaObject;
        // Counts from 0 and so includes inherited properties. Names are compared in lower case and
        // by part, so a property added later, such as one containing "Password", would fail here
        // too.
        for (int i = 0; i < meta.propertyCount(); ++i) {
            const QByteArray name = QByteArray(meta.property(i).name()).toLower();
            QVERIFY2(!name.contains("peer") && !name.contains("pass"), name.constData());
        }
        DevicePtr device = DeviceFixture::device(DeviceFixture::softphone(
            17, QStringLiteral("soft"), QStringLiteral("peer17"), QStringLiteral("s3cret")));
        QString text;
        // The temporary debug object is destroyed at the end of this statement, which writes out
        // what it still holds, so the text is complete for the checks below.
        QDebug(&text) << device.data();
        // Checked first, because empty output would pass the two checks that follow without
        // proving anything.
        QVERIFY2(text.contains(QLatin1String("soft")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("s3cret")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("peer17")), qPrintable(text));
    }
};

// Runs with a core application only; the device needs an event loop at most, but no windows.
QTEST_GUILESS_MAIN(TestDevice)
#include "tst_device.moc"
