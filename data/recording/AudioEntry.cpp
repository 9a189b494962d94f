#include "data/recording/AudioEntry.h"

#include "cmd/core/Command.h"

namespace data {

AudioEntry::AudioEntry(QObject* parent)
    : QObject(parent)
{
    connect(this, &AudioEntry::doPlay, this, [this] {
        if (m_state != RequestPlaying) {
            m_state = RequestPlaying;
            Q_EMIT stateChanged();
        }
    });
}

AudioEntry::~AudioEntry()
{
    cleanupTmpFile();
}

void AudioEntry::setState(const PlayState& state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == Stopped) {
        cleanupTmpFile();
        setPosition(0);
    }
    Q_EMIT stateChanged();
}

void AudioEntry::setPosition(int milliseconds)
{
    if (milliseconds == m_position)
        return;
    m_position = milliseconds;
    Q_EMIT positionChanged();
}

void AudioEntry::setLength(int milliseconds)
{
    if (milliseconds == m_length)
        return;
    m_length = milliseconds;
    Q_EMIT lengthChanged();
}

void AudioEntry::setDuration(int seconds)
{
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    Q_EMIT durationChanged();
}

void AudioEntry::setTmpFile(const QSharedPointer<QTemporaryFile>& file)
{
    cleanupTmpFile();
    m_tmpFile = file;
}

void AudioEntry::cleanupTmpFile()
{
    if (!m_tmpFile)
        return;
    m_tmpFile->close();
    m_tmpFile.reset();
}

} // namespace data
