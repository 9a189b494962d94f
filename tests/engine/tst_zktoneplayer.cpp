// The call-progress tones: the WAV files rendered from the tone tables, and the player's
// behaviour on the SIP stack's local player (a fake stack here).
#include "FakeSipStack.h"
#include "engine/ToneWavWriter.h"
#include "engine/ZkTonePlayer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace qv;
using namespace qv::test;

namespace {

// Reads the 16-bit little-endian samples behind a 44-byte WAV header. A buffer of 48 bytes gives
// two samples, from offsets 44 and 46; an odd last byte is ignored, and a buffer with nothing
// behind the header gives an empty list.
QList<qint16> samplesOf(const QByteArray& wav)
{
    QList<qint16> samples;
    for (qsizetype i = 44; i + 1 < wav.size(); i += 2)
        samples.append(qFromLittleEndian<qint16>(wav.constData() + i));
    return samples;
}

// Counts sign changes between neighbours within from (included) and to (excluded). Zero counts as
// positive, so 0 to 5 is no crossing and 0 to -5 is one. The loop starts at from + 1, which keeps
// the step into the range out of the count; to must not exceed the size of the list.
int zeroCrossings(const QList<qint16>& samples, qsizetype from, qsizetype to)
{
    int crossings = 0;
    for (qsizetype i = from + 1; i < to; ++i) {
        if ((samples.at(i - 1) < 0) != (samples.at(i) < 0))
            ++crossings;
    }
    return crossings;
}

} // namespace

// Each test gets a new player on a new fake stack, which records the commands it receives and
// reports a tone as started only later, from the event loop. Tests therefore check commands right
// after a call but wait for isPlaying() and the signals. Where nothing may happen, a negated
// qWaitFor() runs its full time and passes if its condition never became true.
class TestZkTonePlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rendersTheTables_data();
    void rendersTheTables();
    void rendersTwoFrequencies();
    void nothingBeforeInit();
    void playsLooped();
    void anotherToneReplacesThePlayingOne();
    void busyStopsByItself();
    void busyTwiceRestartsTheTimer();
    void stopWhileSilent();
    void restartKeepsTheTonePlaying();
    void localeWithoutTables();
    void playbackDeviceMissing();
    void toneEndedByTheStack();

private:
    QTemporaryDir* m_directory = nullptr;
    FakeSipStack* m_stack = nullptr;
    ZkTonePlayer* m_player = nullptr;
};

void TestZkTonePlayer::init()
{
    m_directory = new QTemporaryDir;
    m_stack = new FakeSipStack;
    m_player = new ZkTonePlayer(m_stack, m_directory->filePath(QStringLiteral("tones")));
    // Short, so that the tests can sit out whole busy periods. They ask busyDuration() for the
    // value and do not repeat it.
    m_player->setBusyDuration(150);
}

void TestZkTonePlayer::cleanup()
{
    // The player goes first because it holds a pointer to the stack; the directory with its tone
    // files goes last.
    delete m_player;
    delete m_stack;
    delete m_directory;
}

void TestZkTonePlayer::rendersTheTables_data()
{
    QTest::addColumn<int>("tone");
    QTest::addColumn<QList<int>>("bursts"); // on, off, on, off ... in ms
    // The tone is passed as an int and cast back in the test. The bursts alternate from sound to
    // silence, so an even index is sound.
    QTest::newRow("ringback") << int(ZkTonePlayer::Tone::Ringback) << QList<int> { 1000, 4000 };
    QTest::newRow("busy") << int(ZkTonePlayer::Tone::Busy) << QList<int> { 480, 480 };
    // One round has two short bursts: 200 + 200 + 200 + 5000 ms are 5600 ms, or 89600 samples.
    QTest::newRow("call waiting") << int(ZkTonePlayer::Tone::CallWaiting)
                                  << QList<int> { 200, 200, 200, 5000 };
}

void TestZkTonePlayer::rendersTheTables()
{
    QFETCH(int, tone);
    QFETCH(QList<int>, bursts);
    const QByteArray wav
        = ToneWavWriter::render(ZkTonePlayer::tones(QStringLiteral("de_DE"), ZkTonePlayer::Tone(tone)));
    QVERIFY(wav.startsWith("RIFF"));
    // Bytes 4 to 7 hold the RIFF size, which is not compared; the format name and the first
    // chunk's name follow at 8.
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1)); // mono
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(16000));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
    const QList<qint16> samples = samplesOf(wav);
    int total = 0;
    for (const int ms : bursts)
        total += ms;
    // At 16000 Hz a millisecond is 16 samples, so the ringback's 5000 ms make 80000. The exact
    // size shows that the file holds one round of the pattern, without padding that a loop would
    // make audible.
    QCOMPARE(samples.size(), qsizetype(total) * 16);
    // The size of the data chunk in bytes, two for each sample.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(samples.size() * 2));

    qsizetype at = 0;
    for (qsizetype i = 0; i < bursts.size(); ++i) {
        const qsizetype length = qsizetype(bursts.at(i)) * 16;
        if (i % 2 == 0) {
            // 425 Hz: two zero crossings a period; peak at the table's volume.
            const int expected = 2 * 425 * bursts.at(i) / 1000;
            // A burst of 480 ms should have 2 * 425 * 480 / 1000 = 408 crossings. The allowance of
            // 2 covers the edges of the burst, where a half wave may be cut off.
            QVERIFY(qAbs(zeroCrossings(samples, at, at + length) - expected) <= 2);
            const auto peak = *std::max_element(samples.cbegin() + at, samples.cbegin() + at + length);
            // The samples need not fall exactly on the crest of the wave, so the peak may lie a
            // little below 12288 but never above it.
            QVERIFY(peak > 12200 && peak <= 12288);
        } else {
            // Pauses have to be exact zeros; a wave that ran on or faded out into the pause would
            // fail here.
            QVERIFY(std::all_of(
                samples.cbegin() + at, samples.cbegin() + at + length, [](qint16 s) { return s == 0; }));
        }
        at += length;
    }
}

void TestZkTonePlayer::rendersTwoFrequencies()
{
    // The 1000 ms of sound give the 16000 samples. The volume of 10000 holds for both frequencies
    // together: two waves at full volume each would reach nearly 20000 where their crests meet.
    const QList<qint16> samples = samplesOf(ToneWavWriter::render({ { 350, 440, 1000, 0, 10000, 0 } }));
    QCOMPARE(samples.size(), 16000);
    const auto [low, high] = std::minmax_element(samples.cbegin(), samples.cend());
    QVERIFY(*high <= 10000 && *high > 9000);
    QVERIFY(*low >= -10000 && *low < -9000);
}

void TestZkTonePlayer::nothingBeforeInit()
{
    QSignalSpy started(m_player, &ZkTonePlayer::started);
    m_player->playRingback();
    m_player->playBusy();
    m_player->stop();
    // Neither the two requests nor the stop may reach the stack before init(), and none may be
    // kept for later: no start follows within 50 ms.
    QVERIFY(m_stack->commands().isEmpty());
    QVERIFY(!QTest::qWaitFor([&] { return started.size() > 0; }, 50));
}

void TestZkTonePlayer::playsLooped()
{
    QVERIFY(m_player->init());
    QSignalSpy started(m_player, &ZkTonePlayer::started);
    m_player->playRingback();
    QCOMPARE(m_stack->takeCommands(),
        QStringList { QStringLiteral("playTone %1 loop")
                          .arg(m_directory->filePath(QStringLiteral("tones/de_DE-ringback.wav"))) });
    // Asking for a tone does not make it play yet; the player counts as playing only once the
    // stack has reported the start.
    QVERIFY(!m_player->isPlaying());
    QTRY_COMPARE(started.size(), 1);
    QVERIFY(m_player->isPlaying());
    // The file handed to the stack has to exist on disk and hold exactly what the writer renders
    // for the same table.
    QFile file(m_stack->playingTones().values().first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
        ToneWavWriter::render(ZkTonePlayer::tones(QStringLiteral("de_DE"), ZkTonePlayer::Tone::Ringback)));
}

void TestZkTonePlayer::anotherToneReplacesThePlayingOne()
{
    QVERIFY(m_player->init());
    QStringList seen;
    const QObject receiver; // goes before the list
    connect(m_player, &ZkTonePlayer::started, &receiver, [&] { seen.append(QStringLiteral("started")); });
    connect(m_player, &ZkTonePlayer::stopped, &receiver, [&] { seen.append(QStringLiteral("stopped")); });
    m_player->playBusy();
    QTRY_VERIFY(m_player->isPlaying());
    m_player->playRingback();
    // The old tone's stopped has to come before the new tone's started, so a listener that follows
    // the signals ends in the right state.
    QTRY_COMPARE(seen, (QStringList { "started", "stopped", "started" }));
    // The busy timer went with the busy tone: the ringback plays on.
    QVERIFY(!QTest::qWaitFor([&] { return !m_player->isPlaying(); }, m_player->busyDuration() + 200));
    QCOMPARE(m_stack->playingTones().size(), 1);
    QVERIFY(m_stack->playingTones().values().first().endsWith(QLatin1String("de_DE-ringback.wav")));
}

void TestZkTonePlayer::busyStopsByItself()
{
    QVERIFY(m_player->init());
    QSignalSpy stopped(m_player, &ZkTonePlayer::stopped);
    QElapsedTimer clock;
    // The clock starts before the request, so the time measured cannot be shorter than the tone's
    // own time.
    clock.start();
    m_player->playBusy();
    QTRY_VERIFY(m_player->isPlaying());
    QTRY_COMPARE(stopped.size(), 1);
    QVERIFY(clock.elapsed() >= m_player->busyDuration());
    QVERIFY(m_stack->playingTones().isEmpty());
    // Waits beyond another full period, so that a timer which repeats would be caught.
    QVERIFY(!QTest::qWaitFor([&] { return stopped.size() > 1; }, m_player->busyDuration() + 100));
}

void TestZkTonePlayer::busyTwiceRestartsTheTimer()
{
    QVERIFY(m_player->init());
    QSignalSpy stopped(m_player, &ZkTonePlayer::stopped);
    m_player->playBusy();
    QTRY_VERIFY(m_player->isPlaying());
    // Half of the 150 ms are gone when the second request comes. If the first timer went on, the
    // tone would end after about 75 ms more, and the check of the elapsed time would fail.
    QTest::qWait(m_player->busyDuration() / 2);
    QElapsedTimer clock;
    clock.start();
    m_player->playBusy();
    QTRY_VERIFY(m_player->isPlaying());
    QTRY_VERIFY(!m_player->isPlaying());
    QVERIFY(clock.elapsed() >= m_player->busyDuration());
    QCOMPARE(stopped.size(), 2); // the first busy tone, replaced; the second, ended by the timer
}

void TestZkTonePlayer::stopWhileSilent()
{
    QVERIFY(m_player->init());
    QSignalSpy stopped(m_player, &ZkTonePlayer::stopped);
    m_player->stop();
    QVERIFY(stopped.isEmpty());
    QVERIFY(m_stack->commands().isEmpty());
}

void TestZkTonePlayer::restartKeepsTheTonePlaying()
{
    QVERIFY(m_player->init());
    QSignalSpy started(m_player, &ZkTonePlayer::started);
    QSignalSpy stopped(m_player, &ZkTonePlayer::stopped);
    m_player->playBusy();
    QTRY_VERIFY(m_player->isPlaying());
    // Clears the record, so that the count below covers the restart alone.
    m_stack->takeCommands();
    // Leaves about 50 of the 150 ms. A restart that kept the old timer would end the tone too
    // early for the check below.
    QTest::qWait(m_player->busyDuration() * 2 / 3);
    QElapsedTimer clock;
    clock.start();
    m_player->restartAudioTransmit();
    QCOMPARE(m_stack->commands().size(), 1);
    QVERIFY(m_stack->commands().first().contains(QLatin1String("de_DE-busy.wav")));
    // A full busy period from the restart, no signal for the restart itself.
    QTRY_COMPARE(stopped.size(), 1);
    QVERIFY(clock.elapsed() >= m_player->busyDuration());
    // Still the one start from playBusy(): listeners do not learn of the restart.
    QCOMPARE(started.size(), 1);
}

void TestZkTonePlayer::localeWithoutTables()
{
    QVERIFY(m_player->init());
    m_player->setLocale(QStringLiteral("en_US"));
    // Has to be set up before the call that logs. It also makes the test fail if the message does
    // not come.
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression(QStringLiteral("^failed to start transmitting audio:")));
    m_player->playRingback();
    // The missing table is noticed in the player, before the stack is asked for anything.
    QVERIFY(m_stack->commands().isEmpty());
    QVERIFY(!m_player->isPlaying());
}

void TestZkTonePlayer::playbackDeviceMissing()
{
    QVERIFY(m_player->init());
    m_stack->setToneError(QStringLiteral("No playback device"));
    QSignalSpy started(m_player, &ZkTonePlayer::started);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("No playback device")));
    m_player->playCallWaiting();
    // Unlike a missing table, this failure comes from the stack: the command is sent, and the
    // player must not count as playing afterwards.
    QTRY_VERIFY(m_stack->commands().size() == 1);
    QVERIFY(!QTest::qWaitFor([&] { return started.size() > 0; }, 50));
    QVERIFY(!m_player->isPlaying());
}

void TestZkTonePlayer::toneEndedByTheStack()
{
    QVERIFY(m_player->init());
    QSignalSpy stopped(m_player, &ZkTonePlayer::stopped);
    m_player->playCallWaiting();
    QTRY_VERIFY(m_player->isPlaying());
    m_stack->injectToneStopped(m_stack->playingTones().keys().first());
    // Compared without waiting, so the player has to pass on the stack's report within the call.
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!m_player->isPlaying());
    // Nothing left to stop.
    m_stack->takeCommands();
    m_player->stop();
    QVERIFY(m_stack->commands().isEmpty());
}

QTEST_GUILESS_MAIN(TestZkTonePlayer)
#include "tst_zktoneplayer.moc"
