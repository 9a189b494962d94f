// The audio device service and the desktop audio controller against a fake SIP stack: the
// preference lists and what they choose, the stored configuration (checked in the database file),
// the new-device toast, device changes during calls and in every connection state, handsfree
// mode, the availability warning, the ringing decision, the tone lists and the preferred
// telephony device.
#include "AudioFixture.h"
#include "support/Sqlite3.h"
#include "ui/audio/AudioDeviceListModel.h"
#include "ui/audio/RingtoneListModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using data::AudioDevice;
using data::AudioDevicePtr;
using data::call::Phonecall;
using data::call::PhonecallPtr;
using qv::SipAudioDevice;

Q_DECLARE_METATYPE(qv::SipAudioDevice)

namespace {

const QString softphoneType = QStringLiteral("Integrated Softphone");

SipAudioDevice headset()
{
    return AudioFixture::sipDevice(QStringLiteral("USB Headset"), true, true);
}

SipAudioDevice builtIn()
{
    return AudioFixture::sipDevice(QStringLiteral("Built-in Audio"), true, true);
}

SipAudioDevice dock()
{
    return AudioFixture::sipDevice(QStringLiteral("Dock Speaker"), false, true);
}

QStringList captions(const ui::AudioDeviceListModel* list)
{
    QStringList result;
    for (const AudioDevicePtr& device : list->allDevices())
        result << device->caption();
    return result;
}

QString caption(const AudioDevicePtr& device)
{
    return device ? device->caption() : QString();
}

// The stored configuration as the database file holds it.
QJsonObject storedDevices(const AudioFixture& rig)
{
    bool ok = false;
    const QStringList rows = testsupport::sqlite3(rig.shared.store.dbPath(),
        QStringLiteral("SELECT value FROM settings WHERE key='client~audioDevices';"), &ok);
    if (!ok || rows.isEmpty())
        return {};
    return QJsonDocument::fromJson(rows.join(QString()).toUtf8()).object();
}

QStringList storedCaptions(const QJsonObject& stored, const QString& member)
{
    QStringList result;
    for (const QJsonValue& entry : stored.value(member).toArray())
        result << entry.toObject().value(QLatin1String("caption")).toString();
    return result;
}

void store(AudioFixture& rig, const QJsonObject& devices)
{
    rig.settings()->setJsonObject(QStringLiteral("client~audioDevices"), devices);
}

QJsonArray configured(const QStringList& captionsInOrder)
{
    QJsonArray array;
    for (const QString& entry : captionsInOrder)
        array.append(QJsonObject {
            { QStringLiteral("caption"), entry }, { QStringLiteral("configurationState"), 1 } });
    return array;
}

PhonecallPtr call(Phonecall::PhoneStateType state, bool outbound, const data::DevicePtr& device)
{
    const auto result = PhonecallPtr::create();
    result->setState(state);
    result->setOutbound(outbound);
    result->setPreferredDevice(device);
    return result;
}

void writeWav(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
}

} // namespace

class TestDesktopAudioController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<AudioDevicePtr>();
        m_store = new AudioStore;
    }
    void cleanupTestCase() { delete m_store; }
    void init() { m_rig = std::make_unique<AudioFixture>(*m_store); }
    void cleanup() { m_rig.reset(); }

    // A new installation asks nothing about the devices it finds first: they are its
    // configuration, stored in the order found. A device plugged in after them is new.
    void firstStartTakesTheDevicesFoundAsConfiguration()
    {
        AudioFixture& rig = *m_rig;
        rig.selectDevice(softphoneType);
        rig.startController();
        rig.stackReady({ headset(), dock() });
        QVERIFY(rig.rescanEnded());
        QCOMPARE(captions(rig.controller->speakers()), (QStringList { "USB Headset", "Dock Speaker" }));
        QCOMPARE(captions(rig.controller->microphones()), QStringList { "USB Headset" });
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("USB Headset"));
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: USB Headset"));
        QCOMPARE(rig.stack.audioDevices().input, QStringLiteral("PulseAudio: USB Headset"));
        // Stored as configured once the question would have been asked.
        const auto configuredSpeakers = [&rig] {
            QStringList found;
            for (const QJsonValue& entry : storedDevices(rig).value(QStringLiteral("speakers")).toArray()) {
                if (entry.toObject().value(QStringLiteral("configurationState")).toInt() == 1)
                    found << entry.toObject().value(QStringLiteral("caption")).toString();
            }
            return found;
        };
        QTRY_COMPARE(configuredSpeakers(), (QStringList { "USB Headset", "Dock Speaker" }));
        QVERIFY(rig.toastTexts().filter(QStringLiteral("New audio")).isEmpty());

        rig.replug({ headset(), dock(), builtIn() });
        QVERIFY(rig.rescanEnded());
        QTRY_COMPARE(rig.toastTexts().filter(QStringLiteral("New audio")).size(), 1);
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("USB Headset"));
    }

    void yesMovesTheNewDeviceToTheTop()
    {
        AudioFixture& rig = *m_rig;
        store(rig,
            { { QStringLiteral("speakers"), configured({ "Built-in Audio" }) },
                { QStringLiteral("microphones"), configured({ "Built-in Audio" }) } });
        rig.selectDevice(softphoneType);
        rig.startController();
        QSignalSpy settingsOpened(rig.shared.mainForm, &ui::MainFormController::openSettings);
        rig.stackReady({ builtIn(), dock() });
        QVERIFY(rig.rescanEnded());
        // Appended at the end: not chosen while an earlier entry is present.
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("Built-in Audio"));
        QTRY_COMPARE(rig.toastTexts().filter(QStringLiteral("New audio")),
            QStringList { "New audio device added: Dock Speaker, do you want to use it" });

        const QSharedPointer<data::ui::Toast> toast = rig.shared.toasts->toasts()->getToasts().last();
        QCOMPARE(toast->getQmlPath(), QStringLiteral("mainContent/settings/AudioDeviceToast.qml"));
        auto* callback = toast->getOptions().value(QStringLiteral("callback")).value<util::ui::Callback*>();
        QVERIFY(callback);
        Q_EMIT callback->success();
        QTRY_COMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("Dock Speaker"));
        QCOMPARE(caption(rig.controller->callMicrophone()), QStringLiteral("Built-in Audio"));
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: Dock Speaker"));
        QCOMPARE(settingsOpened.size(), 1);
        QCOMPARE(settingsOpened.first().first().toString(), QStringLiteral("audio"));
        const QJsonObject stored = storedDevices(rig);
        QCOMPARE(storedCaptions(stored, QStringLiteral("speakers")),
            (QStringList { "Dock Speaker", "Built-in Audio" }));
        for (const QJsonValue& entry : stored.value(QStringLiteral("speakers")).toArray())
            QCOMPARE(entry.toObject().value(QStringLiteral("configurationState")).toInt(), 1);
    }

    void storedOrderIsFollowed()
    {
        AudioFixture& rig = *m_rig;
        store(rig,
            { { QStringLiteral("speakers"), configured({ "Dock Speaker", "USB Headset" }) },
                { QStringLiteral("microphones"), configured({ "USB Headset" }) } });
        rig.selectDevice(softphoneType);
        rig.startController();
        // Remembered, not present: listed, not chosen.
        QCOMPARE(captions(rig.controller->speakers()), (QStringList { "Dock Speaker", "USB Headset" }));
        QVERIFY(!rig.controller->callSpeaker());
        rig.stackReady({ headset() });
        QVERIFY(rig.rescanEnded());
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("USB Headset"));

        rig.stack.takeCommands();
        rig.replug({ headset(), dock() });
        QVERIFY(rig.rescanEnded());
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("Dock Speaker"));
        QVERIFY(rig.stack.commands().contains(QStringLiteral("setAudioDevices  PulseAudio: Dock Speaker")));
        // Remembered: no question, and the speaker information follows.
        QTRY_VERIFY(rig.toastTexts().contains(
            QStringLiteral("Using USB Headset as microphone and Dock Speaker as speaker")));
        QVERIFY(rig.toastTexts().filter(QStringLiteral("New audio")).isEmpty());
    }

    void unplugDuringACallMovesTheCall()
    {
        AudioFixture& rig = *m_rig;
        store(rig,
            { { QStringLiteral("speakers"), configured({ "USB Headset", "Built-in Audio" }) },
                { QStringLiteral("microphones"), configured({ "USB Headset", "Built-in Audio" }) } });
        const data::DevicePtr softphone = rig.selectDevice(softphoneType);
        rig.startController();
        rig.stackReady({ builtIn(), headset() });
        QVERIFY(rig.rescanEnded());
        rig.account()->calls()->addNewCall(call(Phonecall::Busy, true, softphone));
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("USB Headset"));

        rig.stack.takeCommands();
        rig.replug({ builtIn() });
        QVERIFY(rig.rescanEnded());
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("Built-in Audio"));
        QCOMPARE(caption(rig.controller->callMicrophone()), QStringLiteral("Built-in Audio"));
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: Built-in Audio"));
        QCOMPARE(rig.stack.audioDevices().input, QStringLiteral("PulseAudio: Built-in Audio"));
        // The call itself is not touched: no hang-up, no new call.
        for (const QString& command : rig.stack.commands())
            QVERIFY2(command.startsWith(QLatin1String("reloadAudioDevices"))
                    || command.startsWith(QLatin1String("setAudioDevices")),
                qPrintable(command));
        // The unplugged device keeps its place for when it comes back.
        QCOMPARE(captions(rig.controller->speakers()), (QStringList { "USB Headset", "Built-in Audio" }));
        QTRY_COMPARE(storedCaptions(storedDevices(rig), QStringLiteral("speakers")),
            (QStringList { "USB Headset", "Built-in Audio" }));
    }

    void rescanReappliesTheDevicesInEveryConnectionState_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("initial") << int(data::Account::ConnectionInitial);
        QTest::newRow("connecting") << int(data::Account::ConnectionConnecting);
        QTest::newRow("syncing") << int(data::Account::ConnectionSyncing);
        QTest::newRow("fast forward") << int(data::Account::ConnectionFastForward);
        QTest::newRow("loss") << int(data::Account::ConnectionLoss);
    }

    void rescanReappliesTheDevicesInEveryConnectionState()
    {
        QFETCH(int, state);
        AudioFixture& rig = *m_rig;
        store(rig,
            { { QStringLiteral("speakers"), configured({ "USB Headset" }) },
                { QStringLiteral("microphones"), configured({ "USB Headset" }) } });
        rig.startController();
        rig.stackReady({ builtIn(), headset() });
        QVERIFY(rig.rescanEnded());
        rig.account()->setConnectionState(
            data::Account::ConnectionState(data::Account::ConnectionStateEnum(state)));
        // A rescan that leaves the stack on its default device.
        rig.stack.setAudioDevices(
            QStringLiteral("PulseAudio: Built-in Audio"), QStringLiteral("PulseAudio: Built-in Audio"));
        rig.replug({ builtIn(), headset() });
        QVERIFY(rig.rescanEnded());
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: USB Headset"));
        QCOMPARE(rig.stack.audioDevices().input, QStringLiteral("PulseAudio: USB Headset"));
    }

    void handsfreeStaysOnItsDevices()
    {
        AudioFixture& rig = *m_rig;
        store(rig,
            { { QStringLiteral("speakers"), configured({ "Dock Speaker", "Built-in Audio" }) },
                { QStringLiteral("microphones"), configured({ "Built-in Audio" }) },
                { QStringLiteral("handsfreeSpeakers"), configured({ "USB Headset", "Built-in Audio" }) },
                { QStringLiteral("handsfreeMicrophones"),
                    configured({ "USB Headset", "Built-in Audio" }) } });
        const data::DevicePtr softphone = rig.selectDevice(softphoneType);
        rig.startController();
        rig.stackReady({ builtIn(), headset() });
        QVERIFY(rig.rescanEnded());
        rig.account()->calls()->addNewCall(call(Phonecall::Busy, true, softphone));
        rig.controller->setHandsfree(true);
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: USB Headset"));

        // A preferred call speaker comes: the call speaker changes, the call stays handsfree.
        rig.replug({ builtIn(), headset(), dock() });
        QVERIFY(rig.rescanEnded());
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("Dock Speaker"));
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: USB Headset"));
        QVERIFY(rig.controller->handsfree());

        // The handsfree device goes: the call moves to the next handsfree device.
        rig.replug({ builtIn(), dock() });
        QVERIFY(rig.rescanEnded());
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: Built-in Audio"));
        QCOMPARE(rig.stack.audioDevices().input, QStringLiteral("PulseAudio: Built-in Audio"));

        // The last call ends: back to the call devices.
        rig.account()->calls()->clear();
        QTRY_VERIFY(!rig.controller->handsfree());
        QCOMPARE(rig.stack.audioDevices().output, QStringLiteral("PulseAudio: Dock Speaker"));
    }

    void availabilityWarning_data()
    {
        QTest::addColumn<QList<SipAudioDevice>>("plugged");
        QTest::addColumn<QString>("expected");
        QTest::newRow("remembered devices absent")
            << QList<SipAudioDevice> {}
            << QStringLiteral("No speakers available: the softphone cannot be used.");
        QTest::newRow("speaker only")
            << QList<SipAudioDevice> { dock() }
            << QStringLiteral("No microphones available: the softphone cannot be used.");
        QTest::newRow("both present") << QList<SipAudioDevice> { headset() } << QString();
    }

    void availabilityWarning()
    {
        QFETCH(QList<SipAudioDevice>, plugged);
        QFETCH(QString, expected);
        AudioFixture& rig = *m_rig;
        store(rig,
            { { QStringLiteral("speakers"), configured({ "USB Headset", "Dock Speaker" }) },
                { QStringLiteral("microphones"), configured({ "USB Headset" }) } });
        rig.selectDevice(softphoneType);
        rig.startController();
        rig.stackReady(plugged);
        QVERIFY(rig.rescanEnded());
        rig.account()->setConnectionState(data::Account::ConnectionFastForward);
        QCoreApplication::processEvents();
        const QStringList warnings = rig.toastTexts().filter(QStringLiteral("the softphone cannot be used"));
        QCOMPARE(warnings, expected.isEmpty() ? QStringList() : QStringList { expected });
    }

    void ringingDecision_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<bool>>("outbound");
        QTest::addColumn<bool>("callWaiting");
        QTest::addColumn<bool>("ownDevice");
        QTest::addColumn<bool>("ringing");
        QTest::newRow("inbound ringing")
            << QList<int> { Phonecall::Ringing } << QList<bool> { false } << false << true << true;
        QTest::newRow("outbound ringing")
            << QList<int> { Phonecall::Ringing } << QList<bool> { true } << false << true << false;
        QTest::newRow("other device")
            << QList<int> { Phonecall::Ringing } << QList<bool> { false } << false << false << false;
        QTest::newRow("second call while busy") << QList<int> { Phonecall::Busy, Phonecall::Ringing }
                                                << QList<bool> { true, false } << false << true << false;
        QTest::newRow("held call, call waiting") << QList<int> { Phonecall::Hold, Phonecall::Ringing }
                                                 << QList<bool> { true, false } << true << true << false;
        QTest::newRow("held call, no call waiting") << QList<int> { Phonecall::Hold, Phonecall::Ringing }
                                                    << QList<bool> { true, false } << false << true << true;
    }

    void ringingDecision()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<bool>, outbound);
        QFETCH(bool, callWaiting);
        QFETCH(bool, ownDevice);
        QFETCH(bool, ringing);
        AudioFixture& rig = *m_rig;
        const data::DevicePtr softphone = rig.selectDevice(softphoneType);
        rig.startController();
        rig.account()->calls()->setCallWaitingEnabled(callWaiting);
        QSignalSpy ringingChanged(rig.controller, &ui::DesktopAudioController::isRingingChanged);
        for (int i = 0; i < states.size(); ++i) {
            const PhonecallPtr added
                = call(Phonecall::PhoneStateType(states.at(i)), outbound.at(i), softphone);
            if (!ownDevice)
                added->setPreferredDevice(
                    DeviceFixture::device(DeviceFixture::desk(9, QStringLiteral("Desk phone"))));
            rig.account()->calls()->addNewCall(added);
        }
        QTRY_VERIFY(!ringingChanged.isEmpty() || !ownDevice);
        QTest::qWait(100);
        QCOMPARE(rig.controller->isRinging(), ringing);
    }

    void toneLists()
    {
        AudioFixture& rig = *m_rig;
        const QString dir = rig.sounds.path();
        QVERIFY(QDir(dir).mkpath(QStringLiteral("ringtones")));
        QVERIFY(QDir(dir).mkpath(QStringLiteral("notificationtones")));
        writeWav(dir + QStringLiteral("/ringtones/Electronic.wav"));
        writeWav(dir + QStringLiteral("/ringtones/Bell.WAV"));
        writeWav(dir + QStringLiteral("/ringtones/notes.txt"));
        writeWav(dir + QStringLiteral("/notificationtones/Coins.wav"));
        writeWav(dir + QStringLiteral("/notificationtones/Coins2.wav"));
        rig.startController();
        rig.stackReady({ headset() });
        QVERIFY(rig.rescanEnded());
        rig.account()->setConnectionState(data::Account::ConnectionFastForward);
        QCOMPARE(rig.controller->ringtones()->stringList(),
            (QStringList { "SILENT", dir + "/ringtones/Bell.WAV", dir + "/ringtones/Electronic.wav" }));
        QCOMPARE(rig.controller->ringtoneIndex(), 2);
        QCOMPARE(rig.controller->ringtoneTeamIndex(), 2);
        QCOMPARE(
            rig.controller->notificationtoneFile(), dir + QStringLiteral("/notificationtones/Coins2.wav"));

        // A chosen tone is stored; an index outside the list changes nothing.
        rig.controller->setRingtoneIndex(1);
        rig.controller->setRingtoneIndex(-1);
        rig.controller->setRingtoneIndex(3);
        QCOMPARE(
            rig.settings()->getValueAsString(QStringLiteral("audio~ringtone")), dir + "/ringtones/Bell.WAV");
        // A stored notification tone outside the directory is listed last and chosen.
        rig.settings()->setString(
            QStringLiteral("audio~notificationtone"), QStringLiteral("/elsewhere/Ping.wav"));
        rig.controller->restoreConfiguration();
        QCOMPARE(
            rig.controller->notificationtones()->stringList().last(), QStringLiteral("/elsewhere/Ping.wav"));
        QCOMPARE(rig.controller->notificationtoneIndex(), 3);
        QCOMPARE(rig.controller->ringtoneIndex(), 1);
    }

    void resetOffersEveryDeviceAgain()
    {
        AudioFixture& rig = *m_rig;
        store(rig,
            { { QStringLiteral("speakers"), configured({ "USB Headset" }) },
                { QStringLiteral("microphones"), configured({ "USB Headset" }) } });
        rig.startController();
        rig.stackReady({ headset() });
        QVERIFY(rig.rescanEnded());
        QVERIFY(rig.toastTexts().filter(QStringLiteral("New audio")).isEmpty());
        rig.controller->resetAudioDevices();
        QVERIFY(storedDevices(rig).isEmpty());
        QVERIFY(rig.rescanEnded());
        QTRY_COMPARE(rig.toastTexts().filter(QStringLiteral("New audio")),
            QStringList { "New audio devices added, do you want to use them" });
        QCOMPARE(caption(rig.controller->callSpeaker()), QStringLiteral("USB Headset"));
    }

    void preferredDeviceIsSentAtSelectionAndSync()
    {
        AudioFixture& rig = *m_rig;
        rig.account()->setConnectionState(data::Account::ConnectionSyncing);
        QCOMPARE(rig.sentPreferredDevices, QStringList());
        rig.selectDevice(softphoneType, QStringLiteral("42"));
        QCOMPARE(rig.sentPreferredDevices, QStringList { "devices/device-42" });
        rig.account()->setConnectionState(data::Account::ConnectionFastForward);
        rig.account()->setConnectionState(data::Account::ConnectionSyncing);
        QCOMPARE(rig.sentPreferredDevices, (QStringList { "devices/device-42", "devices/device-42" }));
    }

    // A selection made before the connection syncs is refused by the server's side; it goes out
    // once, when syncing starts.
    void preferredDeviceWaitsForTheConnection_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("initial") << int(data::Account::ConnectionInitial);
        QTest::newRow("connecting") << int(data::Account::ConnectionConnecting);
        QTest::newRow("handshake") << int(data::Account::ConnectionHandShake);
        QTest::newRow("loss") << int(data::Account::ConnectionLoss);
    }

    void preferredDeviceWaitsForTheConnection()
    {
        QFETCH(int, state);
        AudioFixture& rig = *m_rig;
        rig.account()->setConnectionState(data::Account::ConnectionStateEnum(state));
        rig.selectDevice(softphoneType, QStringLiteral("42"));
        QVERIFY(rig.account()->devices()->selectedDevice());
        QCOMPARE(rig.sentPreferredDevices, QStringList());
        rig.account()->setConnectionState(data::Account::ConnectionSyncing);
        QCOMPARE(rig.sentPreferredDevices, QStringList { "devices/device-42" });
    }

private:
    AudioStore* m_store = nullptr;
    std::unique_ptr<AudioFixture> m_rig;
};

QTEST_MAIN(TestDesktopAudioController)
#include "tst_desktopaudiocontroller.moc"
