// The audio services with a real sound server: a private PulseAudio whose null sinks the test
// plugs and unplugs with pactl. The sound server's notifications lead to a rescan, new playback
// devices to the new-device toast, and the ringtone of a call on the selected softphone plays on
// the chosen ringer (as pactl sees its streams); the audio player reports a failure once.
#include "AudioFixture.h"
#include "platform/factory/Platform.h"
#include "sipstack/LinphoneSipStack.h"
#include "support/PulseServer.h"
#include "ui/audio/AudioDeviceListModel.h"
#include "util/audio/QtAudioPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using data::AudioDevicePtr;
using data::call::Phonecall;
using data::call::PhonecallPtr;

namespace {

const QString softphoneType = QStringLiteral("Integrated Softphone");

QString caption(const AudioDevicePtr& device)
{
    return device ? device->caption() : QString();
}

QStringList captions(const ui::AudioDeviceListModel* list)
{
    QStringList result;
    for (const AudioDevicePtr& device : list->allDevices())
        result << device->caption();
    return result;
}

// An HTTP server on loopback that answers every request with the given status and body, as a
// proxy would relay it.
class TinyHttp : public QTcpServer
{
public:
    TinyHttp(int status, const QByteArray& body)
        : m_status(status)
        , m_body(body)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++requests;
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Length: "
                    + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
        });
        listen(QHostAddress::LocalHost);
    }

    int requests = 0;

private:
    int m_status;
    QByteArray m_body;
};

} // namespace

class TestAudioPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<AudioDevicePtr>();
        QVERIFY(m_pulse.start({ { QStringLiteral("builtin"), QStringLiteral("BuiltinSpeaker") } }));
        m_store = new AudioStore;
    }

    void cleanupTestCase()
    {
        m_rig.reset();
        delete m_store;
    }

    void cleanup() { m_rig.reset(); }

    void pluggedSinkIsOfferedAndRingsTheCall()
    {
        m_rig = std::make_unique<AudioFixture>(*m_store, platform::createAudioDeviceWatcher());
        AudioFixture& rig = *m_rig;
        rig.controller->setSoundsDirectory(QStringLiteral(QV_SOUNDS_DIR));
        const data::DevicePtr softphone = rig.selectDevice(softphoneType);
        rig.startController();
        rig.stackReady({ AudioFixture::sipDevice(QStringLiteral("BuiltinSpeaker"), true, true) });
        QVERIFY(rig.rescanEnded());
        QTRY_COMPARE(caption(rig.controller->ringtoneSpeaker()), QStringLiteral("BuiltinSpeaker"));
        // The devices of the first start are its configuration: no question about them (the
        // rescan that found them has ended and chose the speaker).
        QVERIFY(rig.toastTexts().filter(QStringLiteral("New audio")).isEmpty());
        rig.shared.toasts->toasts()->clear();

        // Plugging: the sound server tells, the rescan follows the debounce, the toast asks.
        const int ringer = m_pulse.plugSink(QStringLiteral("ringer"), QStringLiteral("UsbRinger"));
        QVERIFY(ringer >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            captions(rig.controller->ringtoneSpeakers()).contains(QStringLiteral("UsbRinger")), 10000);
        QTRY_COMPARE(rig.toastTexts().filter(QStringLiteral("New audio")),
            QStringList { "New audio device added: UsbRinger, do you want to use it" });
        answerYes(rig);
        QTRY_COMPARE(caption(rig.controller->ringtoneSpeaker()), QStringLiteral("UsbRinger"));

        // A call rings on the selected softphone: the ringtone plays on the ringer.
        const auto ringing = PhonecallPtr::create();
        ringing->setState(Phonecall::Ringing);
        ringing->setPreferredDevice(softphone);
        rig.account()->calls()->addNewCall(ringing);
        QTRY_VERIFY(rig.controller->isRinging());
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sinkInputSinks(), QStringList { "ringer" }, 10000);

        // Answered: no ringtone during the busy call.
        ringing->setState(Phonecall::Busy);
        Q_EMIT ringing->preferredDeviceChanged();
        QTRY_VERIFY(!rig.controller->isRinging());
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sinkInputSinks(), QStringList(), 10000);
        const auto second = PhonecallPtr::create();
        second->setState(Phonecall::Ringing);
        second->setPreferredDevice(softphone);
        rig.account()->calls()->addNewCall(second);
        QTest::qWait(300);
        QVERIFY(!rig.controller->isRinging());
        QCOMPARE(m_pulse.sinkInputSinks(), QStringList());
        rig.account()->calls()->clear();

        // Unplugged: the tone speaker falls back to the next present device.
        QVERIFY(m_pulse.unplug(ringer));
        QTRY_COMPARE_WITH_TIMEOUT(
            caption(rig.controller->ringtoneSpeaker()), QStringLiteral("BuiltinSpeaker"), 10000);
        QCOMPARE(captions(rig.controller->ringtoneSpeakers()).first(), QStringLiteral("UsbRinger"));
    }

    void playbackFailureIsReportedOnce_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("missing file") << false;
        QTest::newRow("download refused") << true;
    }

    void playbackFailureIsReportedOnce()
    {
        QFETCH(bool, download);
        const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
        QVERIFY(!outputs.isEmpty());
        const auto device = AudioDevicePtr::create(outputs.first(), QString(), data::AudioDevice::Unknown);
        util::QtAudioPlayer player;
        QSignalSpy failed(&player, &util::QtAudioPlayer::playbackFailed);
        TinyHttp server(404, "not here");
        if (download) {
            QNetworkProxy::setApplicationProxy(
                QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.serverPort()));
            player.playFile(QUrl(QStringLiteral("http://sounds.quvera.test/tone.wav")), device, true);
            QVERIFY(player.isDownloading());
            QVERIFY(!player.isPlaying());
        } else {
            player.playFile(QUrl::fromLocalFile(QStringLiteral("/nonexistent/tone.wav")), device, true);
        }
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QTest::qWait(300);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(server.requests, download ? 1 : 0);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void localFilesAndRefusedDevices()
    {
        const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
        QVERIFY(!outputs.isEmpty());
        TinyHttp server(200, "RIFF");
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.serverPort()));
        util::QtAudioPlayer player;
        QSignalSpy failed(&player, &util::QtAudioPlayer::playbackFailed);
        QSignalSpy started(&player, &util::QtAudioPlayer::started);
        // A local file never goes through the proxy.
        const auto device = AudioDevicePtr::create(outputs.first(), QString(), data::AudioDevice::Unknown);
        player.playFile(
            QUrl::fromLocalFile(QStringLiteral(QV_SOUNDS_DIR "/ringtones/Bell.wav")), device, true);
        QVERIFY(!player.isDownloading());
        QTRY_VERIFY(player.isPlaying());
        // A null device and an engine device stop the sound and play nothing, quietly.
        player.playFile(QUrl::fromLocalFile(QStringLiteral(QV_SOUNDS_DIR "/ringtones/Bell.wav")), {}, true);
        QVERIFY(!player.isPlaying());
        const auto engineDevice
            = AudioDevicePtr::create(QStringLiteral("USB Headset"), true, data::AudioDevice::Unknown);
        player.playFile(
            QUrl::fromLocalFile(QStringLiteral(QV_SOUNDS_DIR "/ringtones/Bell.wav")), engineDevice, true);
        QVERIFY(!player.isPlaying());
        QTest::qWait(200);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(server.requests, 0);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // The SIP stack on liblinphone lists the server's devices and follows them; last, since the
    // stack of this test stays known to the registry.
    void engineDevicesFollowTheServer()
    {
        qv::LinphoneSipStack stack;
        auto* engine = m_store->add(new qv::ZkSoftphone(&stack));
        auto* devices = m_store->add(new service::DeviceService);
        devices->setDeviceWatcher(platform::createAudioDeviceWatcher());
        devices->setRefreshDebounceInterval(100);
        devices->init();
        QTemporaryDir directory;
        qv::SipStackConfig config;
        config.dataDirectory = directory.path();
        config.userAgent = QStringLiteral("audio-test/1");
        stack.start(config);
        QTRY_COMPARE_WITH_TIMEOUT(stack.state(), qv::SipStackState::Running, 10000);
        Q_EMIT engine->pjSipReady();
        QTRY_VERIFY_WITH_TIMEOUT(devices->findAudioDevice(QStringLiteral("BuiltinSpeaker"), true), 10000);

        const int desk = m_pulse.plugSink(QStringLiteral("desk"), QStringLiteral("DeskSpeaker"));
        QVERIFY(desk >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(devices->findAudioDevice(QStringLiteral("DeskSpeaker"), true), 10000);
        const AudioDevicePtr deskSpeaker = devices->findAudioDevice(QStringLiteral("DeskSpeaker"), true);
        QVERIFY(deskSpeaker->isActive());
        QCOMPARE(devices->findQtAudioDevice(deskSpeaker)->caption(), QStringLiteral("DeskSpeaker"));
        QVERIFY(m_pulse.unplug(desk));
        QTRY_VERIFY_WITH_TIMEOUT(!devices->findAudioDevice(QStringLiteral("DeskSpeaker"), true), 10000);
        QVERIFY(!deskSpeaker->isActive());

        devices->stop();
        stack.stop(qv::SipStack::StopMode::Silent);
        QTRY_COMPARE_WITH_TIMEOUT(stack.state(), qv::SipStackState::Stopped, 10000);
    }

private:
    static void answerYes(AudioFixture& rig)
    {
        const QSharedPointer<data::ui::Toast> toast = rig.shared.toasts->toasts()->getToasts().last();
        Q_EMIT toast->getOptions().value(QStringLiteral("callback")).value<util::ui::Callback*>()->success();
    }

    testsupport::PulseServer m_pulse;
    AudioStore* m_store = nullptr;
    std::unique_ptr<AudioFixture> m_rig;
};

QTEST_MAIN(TestAudioPulse)
#include "tst_audiopulse.moc"
