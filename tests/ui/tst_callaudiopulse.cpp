// A running call's sound follows the user's choice of devices, as the sound server sees it: the
// engine on liblinphone in a call with a far end through kamailio on 127.0.0.58
// (pbx58.quvera.test), a private PulseAudio with three speakers (null sinks) and three
// microphones (null sources), and the audio device service and the desktop audio controller as
// the client wires them. The streams of the call are read with pactl.
#include "AudioFixture.h"
#include "SipFarEnd.h"
#include "SipRegistrar.h"
#include "platform/factory/Platform.h"
#include "support/DeviceFixture.h"
#include "support/PulseServer.h"
#include "ui/audio/AudioDeviceListModel.h"

#include <QStandardPaths>
#include <QTest>

using data::AudioDevicePtr;
using qv::ZkCallPtr;
using qv::ZkSoftphone;
using qv::test::SipFarEnd;
using qv::test::SipRegistrar;

namespace {

constexpr int hostNumber = 58;

// The caption under which the stack lists the sound server's device of this description.
QString captionOf(const ui::AudioDeviceListModel* list, const QString& description)
{
    for (const AudioDevicePtr& device : list->allDevices()) {
        if (device->isActive() && device->caption().contains(description))
            return device->caption();
    }
    return {};
}

QString caption(const AudioDevicePtr& device)
{
    return device ? device->caption() : QString();
}

} // namespace

class TestCallAudioPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void callFollowsTheChosenDevices();

private:
    // Puts the devices of these descriptions in this order at the top of the speakers (or the
    // microphones), as the user picks them in the settings, the last one first.
    bool prefer(ui::AudioDeviceListModel* list, const QStringList& descriptions);

    SipRegistrar m_registrar { hostNumber };
    SipFarEnd m_farEnd;
    testsupport::PulseServer m_pulse;
    QTemporaryDir m_directory;
    AudioStore* m_store = nullptr;
    ZkSoftphone* m_phone = nullptr;
    service::DeviceService* m_devices = nullptr;
    ui::DesktopAudioController* m_controller = nullptr;
    QMap<QString, int> m_modules;
};

void TestCallAudioPulse::initTestCase()
{
    qRegisterMetaType<AudioDevicePtr>();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_directory.isValid());
    // The far end plays and records files; it starts before the sound server, which it never uses.
    QVERIFY2(m_registrar.start(), qPrintable(m_registrar.errorString()));
    QVERIFY(m_farEnd.start(m_registrar, QStringLiteral("2001"), QStringLiteral("answer")));

    QVERIFY(m_pulse.start({ { QStringLiteral("speakerA"), QStringLiteral("SpeakerA") } }));
    for (const QString& name : { QStringLiteral("B"), QStringLiteral("C") }) {
        m_modules.insert(QStringLiteral("speaker") + name,
            m_pulse.plugSink(QStringLiteral("speaker") + name, QStringLiteral("Speaker") + name));
    }
    for (const QString& name : { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }) {
        m_modules.insert(QStringLiteral("mic") + name,
            m_pulse.plugSource(QStringLiteral("mic") + name, QStringLiteral("Microphone") + name));
    }
    for (const int module : std::as_const(m_modules))
        QVERIFY(module >= 0);

    m_store = new AudioStore;
    data::Account* user = m_store->account();
    m_phone = m_store->add(new ZkSoftphone);
    m_phone->setDataDirectory(m_directory.filePath(QStringLiteral("sip")));
    m_phone->init();
    m_devices = m_store->add(new service::DeviceService);
    m_devices->setDeviceWatcher(platform::createAudioDeviceWatcher());
    m_devices->setRefreshDebounceInterval(100);
    m_devices->setRequestSender([](qv::proto::message::ClientMessage&) {});
    m_devices->init();
    m_controller = m_store->add(new ui::DesktopAudioController);
    m_controller->setSoundsDirectory(m_directory.path());
    m_controller->setTimerIntervals(100, 50, 50, 50);
    m_controller->initController();

    user->environment()->setLoginDetailsInstanceName(m_registrar.hostName());
    user->environment()->setCurrentServerAddress(m_registrar.hostName());
    // The user's softphone 1001, from the account's locations.
    DeviceFixture::setDevices(user,
        { DeviceFixture::softphone(
            17, QStringLiteral("Softphone"), QStringLiteral("1001"), m_registrar.password()) });
    user->devices()->selectDevice(QStringLiteral("Softphone"));
    user->setConnectionState(data::Account::ConnectionSyncing);
    QTRY_VERIFY_WITH_TIMEOUT(m_phone->isRegistered(), 20000);
    user->setConnectionState(data::Account::ConnectionFastForward);

    // The devices of the sound server as the stack lists them.
    QTRY_VERIFY_WITH_TIMEOUT(!captionOf(m_controller->speakers(), QStringLiteral("SpeakerC")).isEmpty()
            && !captionOf(m_controller->microphones(), QStringLiteral("MicrophoneC")).isEmpty(),
        10000);
}

void TestCallAudioPulse::cleanupTestCase()
{
    if (m_phone)
        m_phone->stop();
    m_farEnd.stop();
    m_registrar.stop();
    if (m_devices)
        m_devices->stop();
}

bool TestCallAudioPulse::prefer(ui::AudioDeviceListModel* list, const QStringList& descriptions)
{
    for (auto it = descriptions.crbegin(); it != descriptions.crend(); ++it) {
        if (!list->toTop(captionOf(list, *it)))
            return false;
    }
    return true;
}

void TestCallAudioPulse::callFollowsTheChosenDevices()
{
    // The user's order: B, then C, then A (the sound server's default).
    QVERIFY(prefer(m_controller->speakers(), { "SpeakerB", "SpeakerC", "SpeakerA" }));
    QVERIFY(prefer(m_controller->microphones(), { "MicrophoneB", "MicrophoneC", "MicrophoneA" }));
    QTRY_VERIFY(caption(m_controller->callSpeaker()).contains(QStringLiteral("SpeakerB")));
    QTRY_VERIFY(caption(m_controller->callMicrophone()).contains(QStringLiteral("MicrophoneB")));

    const ZkCallPtr call = m_phone->dial(QStringLiteral("2001"));
    QVERIFY(call);
    QTRY_VERIFY_WITH_TIMEOUT(call->isAudioActive(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sinkInputSinks(), QStringList { "speakerB" }, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sourceOutputSources(), QStringList { "micB" }, 10000);

    // Picked in the settings during the call: the call's sound moves there.
    QVERIFY(prefer(m_controller->speakers(), { "SpeakerC" }));
    QVERIFY(prefer(m_controller->microphones(), { "MicrophoneC" }));
    QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sinkInputSinks(), QStringList { "speakerC" }, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sourceOutputSources(), QStringList { "micC" }, 10000);

    // Unplugged: the call goes to the user's next choice, B, not to the sound server's default.
    QVERIFY(m_pulse.unplug(m_modules.value(QStringLiteral("speakerC"))));
    QVERIFY(m_pulse.unplug(m_modules.value(QStringLiteral("micC"))));
    QTRY_VERIFY_WITH_TIMEOUT(
        caption(m_controller->callSpeaker()).contains(QStringLiteral("SpeakerB")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        caption(m_controller->callMicrophone()).contains(QStringLiteral("MicrophoneB")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sinkInputSinks(), QStringList { "speakerB" }, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sourceOutputSources(), QStringList { "micB" }, 10000);
    QCOMPARE(call->getCallState(), qv::ZkCall::Busy);

    call->hangup();
    QTRY_COMPARE_WITH_TIMEOUT(m_phone->countCalls(), 0, 10000);
}

QTEST_MAIN(TestCallAudioPulse)
#include "tst_callaudiopulse.moc"
