/*
 * Renders call-progress tones into WAV files and has the SIP stack loop one of them at a time.
 * init() must have succeeded before play() does anything; it fills the cache that toneFile()
 * serves from. A play request only stores the id the stack returns, and the playing state follows
 * later from toneChanged events whose id matches it. So m_toneId says what was asked for and
 * m_playing what was confirmed, and started() and stopped() are emitted only when m_playing flips.
 */
#include "engine/ZkTonePlayer.h"

#include "engine/ToneWavWriter.h"
#include "sipstack/SipStack.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace qv {

Q_LOGGING_CATEGORY(lcTone, "util.ZkTonePlayer")

namespace {

constexpr int busyDurationMs = 4000;
constexpr qint16 toneVolume = 12288;

QString toneName(ZkTonePlayer::Tone tone)
{
    switch (tone) {
    case ZkTonePlayer::Tone::Ringback:
        return QStringLiteral("ringback");
    case ZkTonePlayer::Tone::Busy:
        return QStringLiteral("busy");
    case ZkTonePlayer::Tone::CallWaiting:
        return QStringLiteral("callwaiting");
    }
    return {};
}

} // namespace

ZkTonePlayer::ZkTonePlayer(SipStack* stack, const QString& toneDirectory, QObject* parent)
    : QObject(parent)
    , m_stack(stack)
    , m_directory(toneDirectory)
{
    m_busyTimer.setInterval(busyDurationMs);
    // stop() also stops this repeating timer, so one busy tone gives one timeout.
    connect(&m_busyTimer, &QTimer::timeout, this, &ZkTonePlayer::stop);
    if (m_stack)
        connect(m_stack, &SipStack::toneChanged, this, &ZkTonePlayer::onToneChanged);
}

ZkTonePlayer::~ZkTonePlayer()
{
    stop();
    m_initialised = false;
}

ToneDescriptionList ZkTonePlayer::tones(const QString& locale, Tone tone)
{
    if (locale != QLatin1String("de_DE"))
        return {};
    switch (tone) {
    case Tone::Ringback:
        return { { 425, 0, 1000, 4000, toneVolume, 0 } };
    case Tone::Busy:
        return { { 425, 0, 480, 480, toneVolume, 0 } };
    case Tone::CallWaiting:
        return { { 425, 0, 200, 200, toneVolume, 0 }, { 425, 0, 200, 5000, toneVolume, 0 } };
    }
    return {};
}

void ZkTonePlayer::setBusyDuration(int milliseconds)
{
    m_busyTimer.setInterval(milliseconds);
}

void ZkTonePlayer::setLocale(const QString& locale)
{
    m_locale = locale;
}

QString ZkTonePlayer::toneFile(Tone tone)
{
    // The cache key is also the file name: locale de_DE and the busy tone give de_DE-busy and
    // de_DE-busy.wav. A tone for a locale set after init() is rendered here on its first play.
    const QString key = m_locale + QLatin1Char('-') + toneName(tone);
    const auto known = m_files.constFind(key);
    if (known != m_files.constEnd())
        return *known;
    const ToneDescriptionList list = tones(m_locale, tone);
    if (list.isEmpty())
        return {};
    const QString path = QDir(m_directory).filePath(key + QStringLiteral(".wav"));
    if (!ToneWavWriter::write(path, list)) {
        qCCritical(lcTone) << "Could not write the tone file" << path;
        return {};
    }
    // Only a written file is cached, so a failed write is tried again at the next request.
    m_files.insert(key, path);
    return path;
}

bool ZkTonePlayer::init()
{
    if (m_initialised)
        return true;
    if (!QDir().mkpath(m_directory)) {
        qCCritical(lcTone) << "Could not create the tone directory" << m_directory;
        return false;
    }
    for (const Tone tone : { Tone::Ringback, Tone::Busy, Tone::CallWaiting }) {
        if (toneFile(tone).isEmpty())
            return false;
    }
    m_initialised = true;
    return true;
}

void ZkTonePlayer::play(Tone tone)
{
    qCDebug(lcTone) << "playing audio";
    if (!m_initialised)
        return;
    if (m_toneId != 0)
        stop();
    const QString file = toneFile(tone);
    if (file.isEmpty()) {
        qCCritical(lcTone).noquote() << "failed to start transmitting audio: no tone" << toneName(tone)
                                     << "for locale" << m_locale;
        return;
    }
    if (!m_stack) {
        qCWarning(lcTone) << "Playback device invalid";
        return;
    }
    m_toneFile = file;
    m_toneId = m_stack->playTone(file, true);
}

void ZkTonePlayer::playRingback()
{
    play(Tone::Ringback);
}

void ZkTonePlayer::playBusy()
{
    play(Tone::Busy);
    m_busyTimer.start();
}

void ZkTonePlayer::playCallWaiting()
{
    play(Tone::CallWaiting);
}

void ZkTonePlayer::stop()
{
    qCDebug(lcTone) << "stop";
    m_busyTimer.stop();
    if (!m_initialised || m_toneId == 0)
        return;
    // The id is cleared before the stack is told, so an event for this tone that arrives during
    // the call no longer matches in onToneChanged() and stopped() is emitted once.
    const int toneId = m_toneId;
    m_toneId = 0;
    if (m_stack)
        m_stack->stopTone(toneId);
    if (m_playing) {
        m_playing = false;
        Q_EMIT stopped();
    }
}

void ZkTonePlayer::restartAudioTransmit()
{
    qCDebug(lcTone) << "restarting audio transmit";
    if (!m_playing || !m_stack)
        return;
    // A busy tone gets its full duration again from here.
    if (m_busyTimer.isActive())
        m_busyTimer.start();
    // The new tone replaces the old one in the stack; the player goes on counting as playing.
    m_toneId = m_stack->playTone(m_toneFile, true);
}

void ZkTonePlayer::onToneChanged(const SipToneEvent& event)
{
    // An idle player holds id 0, so an event with id 0 would match without the first test. Events
    // of a replaced tone fall out by the second: after a restart from id 5 to id 6, the end of 5
    // changes nothing.
    if (event.toneId == 0 || event.toneId != m_toneId)
        return;
    if (event.playing) {
        if (!m_playing) {
            m_playing = true;
            Q_EMIT started();
        }
        return;
    }
    m_toneId = 0;
    if (!event.error.isEmpty())
        qCCritical(lcTone).noquote() << "failed to start transmitting audio:" << event.error;
    if (m_playing) {
        m_playing = false;
        Q_EMIT stopped();
    }
}

} // namespace qv
