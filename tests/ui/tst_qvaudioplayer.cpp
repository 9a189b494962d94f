// The recording player with a real sound server: a private PulseAudio with a null sink. A played
// entry goes Playing while its stream runs on the call speaker's sink (as pactl sees it) and back
// to Stopped at its end, with its position and length as the player reports them and seeks moving it;
// refused playbacks leave the entry playable, and calls stop the sound.
#include "AudioFixture.h"
#include "cmd/monitor/AudioFile.h"
#include "cmd/monitor/Record.h"
#include "data/journal/VoicemailEntry.h"
#include "data/recording/Record.h"
#include "platform/factory/Platform.h"
#include "service/chat/FileTransferService.h"
#include "service/toast/ToastService.h"
#include "support/PulseServer.h"
#include "ui/audio/QvAudioPlayer.h"
#include "util/audio/BaseAudioPlayer.h"

#include <QDataStream>
#include <QTest>

using data::AudioDevicePtr;
using data::AudioEntry;

namespace {

// A silent 16-bit mono PCM file of the given length.
QString writeWav(const QString& path, int milliseconds)
{
    const quint32 rate = 8000;
    const quint32 dataSize = rate * 2 * quint32(milliseconds) / 1000;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    out.writeRawData(QByteArray(int(dataSize), '\0').constData(), int(dataSize));
    return path;
}

std::unique_ptr<data::recording::Record> newRecord(const QString& file)
{
    qv::cmd::monitor::Record record;
    record.setRuleId(QStringLiteral("1"));
    record.setFile(file);
    return std::make_unique<data::recording::Record>(QStringLiteral("rec-1"), record, nullptr);
}

} // namespace

class TestQvAudioPlayer : public QObject
{
    Q_OBJECT

    testsupport::PulseServer m_pulse;
    QTemporaryDir m_files;
    QString m_short;
    QString m_long;
    AudioStore* m_store = nullptr;
    std::unique_ptr<AudioFixture> m_rig;
    service::FileTransferService* m_transfers = nullptr;
    ui::QvAudioPlayer* m_player = nullptr;
    QStringList m_toasts;

    AudioDevicePtr callSpeaker() const
    {
        return m_rig->devices->findAudioDevice(QStringLiteral("BuiltinSpeaker"), true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<AudioDevicePtr>();
        QVERIFY(m_pulse.start({ { QStringLiteral("builtin"), QStringLiteral("BuiltinSpeaker") } }));
        m_short = writeWav(m_files.filePath(QStringLiteral("short.wav")), 600);
        m_long = writeWav(m_files.filePath(QStringLiteral("long.wav")), 20000);
        QVERIFY(!m_short.isEmpty() && !m_long.isEmpty());
        m_store = new AudioStore;
        auto* toasts = m_store->add(new service::ToastService);
        connect(toasts, &service::ToastService::warning, this,
            [this](const QLoggingCategory&, const QString& message) { m_toasts << message; });
        m_transfers = m_store->add(new service::FileTransferService);
        m_rig = std::make_unique<AudioFixture>(*m_store, platform::createAudioDeviceWatcher());
        m_rig->stackReady({ AudioFixture::sipDevice(QStringLiteral("BuiltinSpeaker"), true, true) });
        QVERIFY(m_rig->rescanEnded());
        QTRY_VERIFY_WITH_TIMEOUT(callSpeaker(), 10000);
        m_player = m_store->add(new ui::QvAudioPlayer);
        m_player->initController();
    }

    void cleanupTestCase()
    {
        m_player->stop();
        m_rig.reset();
        delete m_store;
    }

    void init()
    {
        m_toasts.clear();
        m_player->setSpeakerDevice(callSpeaker());
    }

    void cleanup()
    {
        m_player->stopPlaying();
        m_rig->account()->calls()->clear();
    }

    void playsToItsEndOnTheCallSpeaker()
    {
        const auto entry = newRecord(QStringLiteral("a.wav"));
        entry->setFileUrl(QUrl::fromLocalFile(m_short));
        Q_EMIT entry->doPlay();
        QCOMPARE(entry->state(), AudioEntry::RequestPlaying);
        QSignalSpy states(entry.get(), &AudioEntry::stateChanged);
        Q_EMIT m_transfers->doPlayAudio(entry.get());
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Playing, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sinkInputSinks(), QStringList { QStringLiteral("builtin") }, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Stopped, 10000);
        QCOMPARE(states.count(), 2);
        QVERIFY(!m_player->audioPlayer()->isPlaying());
        QVERIFY(m_toasts.isEmpty());

        // Played again, the entry follows the new playback.
        Q_EMIT m_transfers->doPlayAudio(entry.get());
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Playing, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Stopped, 10000);
    }

    // Whatever refuses a playback leaves the entry Stopped, so that it can be played later.
    void refusedPlayback_data()
    {
        QTest::addColumn<bool>("duringCall");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("withSpeaker");
        QTest::addColumn<QString>("toast");
        QTest::newRow("during a call") << true << true << true << "";
        QTest::newRow("without file address")
            << false << false << true << "Can't play recording because URL to file is not set";
        QTest::newRow("before a call speaker was chosen")
            << false << true << false << "Can't play because speaker is not configured.";
    }

    void refusedPlayback()
    {
        QFETCH(bool, duringCall);
        QFETCH(bool, withFile);
        QFETCH(bool, withSpeaker);
        QFETCH(QString, toast);
        if (duringCall) {
            m_rig->account()->calls()->addNewCall(
                data::call::PhonecallPtr(new data::call::Phonecall(nullptr)));
            QTest::ignoreMessage(QtWarningMsg, "Can't play because user has active call");
        }
        if (!withSpeaker)
            m_player->setSpeakerDevice({});
        const auto entry = newRecord(QStringLiteral("b.wav"));
        if (withFile)
            entry->setFileUrl(QUrl::fromLocalFile(m_short));
        Q_EMIT entry->doPlay();
        Q_EMIT m_transfers->doPlayAudio(entry.get());
        QCOMPARE(entry->state(), AudioEntry::Stopped);
        QCOMPARE(m_toasts, toast.isEmpty() ? QStringList() : QStringList { toast });
        QTest::qWait(300);
        QVERIFY(!m_player->audioPlayer()->isPlaying());

        // Once the cause is gone the same entry plays.
        m_rig->account()->calls()->clear();
        m_player->setSpeakerDevice(callSpeaker());
        entry->setFileUrl(QUrl::fromLocalFile(m_short));
        Q_EMIT m_transfers->doPlayAudio(entry.get());
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Playing, 10000);
    }

    // A new call, or a stop asked for by any entry, ends the playback; a stop report that comes
    // before the entry's playback started leaves the entry waiting for it.
    void stops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("an incoming call") << "call";
        QTest::newRow("another entry's stop") << "other";
        QTest::newRow("the view's stop") << "view";
    }

    void stops()
    {
        QFETCH(QString, how);
        const auto entry = newRecord(QStringLiteral("c.wav"));
        entry->setFileUrl(QUrl::fromLocalFile(m_long));
        Q_EMIT entry->doPlay();
        Q_EMIT m_player->audioPlayer()->stopped();
        QCOMPARE(entry->state(), AudioEntry::RequestPlaying);
        Q_EMIT m_transfers->doPlayAudio(entry.get());
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Playing, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse.sinkInputSinks(), QStringList { QStringLiteral("builtin") }, 10000);
        if (how == QLatin1String("call")) {
            m_rig->account()->calls()->addNewCall(
                data::call::PhonecallPtr(new data::call::Phonecall(nullptr)));
        } else if (how == QLatin1String("other")) {
            const auto other = newRecord(QStringLiteral("d.wav"));
            Q_EMIT m_transfers->doStopAudio(other.get());
        } else {
            m_player->stopPlaying();
        }
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Stopped, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_pulse.sinkInputSinks().isEmpty(), 10000);
        // Nothing plays: a further stop changes nothing.
        m_player->stopPlaying();
        QCOMPARE(entry->state(), AudioEntry::Stopped);
    }

    // While it plays the entry knows the file's length and follows the position; a seek moves the
    // playback there, one before the start or while nothing plays moves nothing, and the stop puts
    // the position back to the start.
    void positionAndSeek()
    {
        const auto entry = newRecord(QStringLiteral("e.wav"));
        entry->setFileUrl(QUrl::fromLocalFile(m_long));
        Q_EMIT entry->doSeek(5000);
        QCOMPARE(entry->position(), 0);
        Q_EMIT entry->doPlay();
        Q_EMIT m_transfers->doPlayAudio(entry.get());
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Playing, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(entry->length() - 20000) < 100, 10000);
        QVERIFY(entry->position() < 5000);

        Q_EMIT entry->doSeek(15000);
        QTRY_VERIFY_WITH_TIMEOUT(entry->position() >= 15000, 10000);
        QVERIFY(entry->position() < entry->length());
        QCOMPARE(entry->state(), AudioEntry::Playing);
        Q_EMIT entry->doSeek(-1000);
        QTRY_VERIFY_WITH_TIMEOUT(entry->position() < 15000, 10000);

        m_player->stopPlaying();
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Stopped, 10000);
        QCOMPARE(entry->position(), 0);
        // Stopped, a seek reaches no player.
        Q_EMIT entry->doSeek(3000);
        QCOMPARE(entry->position(), 0);
    }

    // An unread voicemail asks to be moved to "Old" once it played on the speaker to its end; a
    // playback that fails leaves it unheard.
    void voicemailHeardOnlyWhenPlayed_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<int>("markedRead");
        QTest::newRow("played to its end") << true << 1;
        QTest::newRow("file missing") << false << 0;
    }

    void voicemailHeardOnlyWhenPlayed()
    {
        QFETCH(bool, fileExists);
        QFETCH(int, markedRead);
        data::VoicemailEntry voicemail(QStringLiteral("voicemail-1"), nullptr);
        voicemail.setFolder(data::VoicemailEntry::InboxFolder);
        voicemail.setFileUrl(
            QUrl::fromLocalFile(fileExists ? m_short : m_files.filePath(QStringLiteral("gone.wav"))));
        QSignalSpy read(&voicemail, &data::VoicemailEntry::doMarkAsRead);
        Q_EMIT voicemail.doPlay();
        Q_EMIT m_transfers->doPlayAudio(&voicemail);
        if (fileExists) {
            QTRY_COMPARE_WITH_TIMEOUT(voicemail.state(), AudioEntry::Playing, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(
                m_pulse.sinkInputSinks(), QStringList { QStringLiteral("builtin") }, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(voicemail.state(), AudioEntry::Stopped, 10000);
        // The entry decides in a call queued at its stop; a call queued behind it sees the decision.
        bool settled = false;
        QMetaObject::invokeMethod(
            &voicemail, [&settled] { settled = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(settled);
        QCOMPARE(read.size(), markedRead);
    }
};

QTEST_MAIN(TestQvAudioPlayer)
#include "tst_qvaudioplayer.moc"
