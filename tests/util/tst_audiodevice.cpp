// The audio device record: captions of the three kinds of device, the stored form, the debug form
// and the change signals.
#include "util/audio/AudioDevice.h"

#include <QAudioDevice>
#include <QJsonObject>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>

using data::AudioDevice;
using data::AudioDeviceInfo;

namespace {

// Builds an engine device record. The id always starts with "PulseAudio: ", whatever driver is
// passed, and the fields not set here keep their defaults.
AudioDeviceInfo info(const QByteArray& name, quint32 in, quint32 out, const QByteArray& driver = "PulseAudio")
{
    AudioDeviceInfo result;
    result.id = "PulseAudio: " + name;
    result.name = name;
    result.inputCount = in;
    result.outputCount = out;
    result.driver = driver;
    return result;
}

} // namespace

class TestAudioDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engineCaptions_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("caption");
        const QByteArray sixtyFour(64, 'a');
        QTest::newRow("plain") << QByteArray("USB Headset") << QStringLiteral("USB Headset");
        // The explicit length of 8 keeps the bytes after the NUL in the name. Without it the array
        // would end at "Head" and the row would test nothing.
        QTest::newRow("cut at NUL") << QByteArray("Head\0set", 8) << QStringLiteral("Head");
        QTest::newRow("64 bytes kept") << sixtyFour << QString::fromLatin1(sixtyFour);
        // 68 bytes go in and 64 come out; the row before shows that exactly 64 pass uncut.
        QTest::newRow("longer cut to 64") << sixtyFour + "tail" << QString::fromLatin1(sixtyFour);
        QTest::newRow("empty") << QByteArray() << QString();
        // The limit counts bytes, but the caption is decoded text: these 6 bytes become 5
        // characters.
        QTest::newRow("UTF-8") << QByteArray("H\xc3\xb6rer") << QStringLiteral("H\u00f6rer");
    }

    void engineCaptions()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, caption);
        const AudioDevice device(3, info(name, 1, 1), true, AudioDevice::Unknown);
        QCOMPARE(device.caption(), caption);
        QCOMPARE(device.name(), caption);
        QCOMPARE(device.pjid(), 3);
        QVERIFY(!device.isQAudioDevice());
        QVERIFY(!device.isActive());
    }

    // The names differ only after byte 64, so a caption does not identify an engine device
    // uniquely.
    void twoLongNamesShareTheirCaption()
    {
        const QByteArray prefix(64, 'x');
        const AudioDevice first(0, info(prefix + "one", 1, 0), false, AudioDevice::Unknown);
        const AudioDevice second(1, info(prefix + "two", 1, 0), false, AudioDevice::Unknown);
        QCOMPARE(first.caption(), second.caption());
    }

    void driverIsCutAt32Bytes()
    {
        // The driver name has a shorter limit than the device name: 40 bytes are cut to 32.
        const AudioDevice device(0, info("a", 1, 0, QByteArray(40, 'd')), false, AudioDevice::Unknown);
        QCOMPARE(device.driver(), QString(32, QLatin1Char('d')));
    }

    void qtDeviceCaptions_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty takes the description") << QString() << QString();
        QTest::newRow("given kept") << QStringLiteral("Desk speaker") << QStringLiteral("Desk speaker");
    }

    void qtDeviceCaptions()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        // A null QAudioDevice has an empty description: the empty caption stays empty.
        const AudioDevice device(QAudioDevice(), given, AudioDevice::Configured);
        QCOMPARE(device.caption(), expected);
        QVERIFY(device.isQAudioDevice());
        QVERIFY(device.isSpeaker());
        QVERIFY(!device.isMicrophone());
        // -1 stands for a device without an engine id.
        QCOMPARE(device.pjid(), -1);
    }

    void waveMapperIsTheDefaultOutput()
    {
        // The exact caption "Wave mapper" resolves to the system's default output although the
        // device given is null. On a machine without any output both sides are null devices and
        // still equal.
        const AudioDevice mapper(QAudioDevice(), QStringLiteral("Wave mapper"), AudioDevice::Unknown);
        QCOMPARE(mapper.qtAudioDevice(), QMediaDevices::defaultAudioOutput());
        // A longer caption with the same beginning must not be taken for the mapper and resolves
        // to a null device.
        const AudioDevice other(QStringLiteral("Wave mapper 2"), true, AudioDevice::Unknown);
        QCOMPARE(other.qtAudioDevice(), QAudioDevice());
    }

    // The setters must compare before they emit. The spies are created first, then the current
    // values are set again, then new ones.
    void sameValuesEmitNothing()
    {
        AudioDevice device(4, info("mic", 1, 0), false, AudioDevice::Unknown);
        QSignalSpy pjid(&device, &AudioDevice::pjIdChanged);
        QSignalSpy active(&device, &AudioDevice::isActiveChanged);
        QSignalSpy state(&device, &AudioDevice::configurationStateChanged);
        device.setPjid(4);
        device.setIsActive(false);
        device.setConfigurationState(AudioDevice::Unknown);
        // Sizes are never negative, so a sum of 0 means that none of the three signals was
        // emitted.
        QCOMPARE(pjid.size() + active.size() + state.size(), 0);
        device.setPjid(7);
        device.setIsActive(true);
        device.setConfigurationState(AudioDevice::Configured);
        QCOMPARE(pjid.size(), 1);
        // The signal carries the new id as its first argument.
        QCOMPARE(pjid.first().first().toInt(), 7);
        QCOMPARE(active.size(), 1);
        QCOMPARE(state.size(), 1);
    }

    void storedForm_data()
    {
        // A QObject cannot be copied into a table row, so the rows hold shared pointers.
        QTest::addColumn<QSharedPointer<AudioDevice>>("device");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("state");
        // The state is stored as a number, 0 for Unknown and 1 for Configured. Renumbering the
        // states would change the meaning of stored settings and fails here.
        QTest::newRow("engine device never placed")
            << QSharedPointer<AudioDevice>::create(2, info("Built-in", 2, 0), false, AudioDevice::Unknown)
            << QStringLiteral("Built-in") << 0;
        QTest::newRow("remembered and configured") << QSharedPointer<AudioDevice>::create(
            QStringLiteral("Old headset"), true, AudioDevice::Configured)
                                                   << QStringLiteral("Old headset") << 1;
    }

    void storedForm()
    {
        QFETCH(QSharedPointer<AudioDevice>, device);
        QFETCH(QString, caption);
        QFETCH(int, state);
        const QJsonObject json = device->toJson();
        // Exactly two keys are stored, so a device read back has no id, driver or channel counts.
        // A new key has to be added to this test.
        QCOMPARE(json.size(), 2);
        QCOMPARE(json.value(QLatin1String("caption")).toString(), caption);
        // The default of -1 tells a missing or non-numeric value from a stored 0, which is a valid
        // state.
        QCOMPARE(json.value(QLatin1String("configurationState")).toInt(-1), state);
    }

    void debugForm()
    {
        AudioDeviceInfo described = info("USB Headset", 1, 2);
        described.defaultSamplesPerSec = 48000;
        described.caps = 3;
        AudioDevice device(5, described, true, AudioDevice::Unknown);
        device.setIsActive(true);
        QString text;
        // The temporary QDebug hands its text over when it is destroyed at the end of the
        // statement. It may leave a blank at the end, which trimmed() removes below.
        QDebug(&text) << device;
        QCOMPARE(text.trimmed(),
            QStringLiteral("AudioDevice:\"USB Headset\", Type: PJSIP, pjid: 5, active: true, speaker: true, "
                           "Driver: \"PulseAudio\", In: 1, Out: 2, Samplerate: 48000, Caps: 3, Routes: 0, "
                           "Ext. Fmts: 0"));

        const AudioDevice qt(QAudioDevice(), QStringLiteral("Desk"), AudioDevice::Unknown);
        // QDebug appends to the string, so the first device's text has to go before the second is
        // written.
        text.clear();
        QDebug(&text) << qt;
        // A Qt device is described without the engine's fields; the id is empty because the
        // QAudioDevice is null.
        QCOMPARE(text.trimmed(), QStringLiteral("AudioDevice:\"Desk\", Type: Qt, qtid: \"\", active: false"));
    }
};

QTEST_GUILESS_MAIN(TestAudioDevice)
#include "tst_audiodevice.moc"
