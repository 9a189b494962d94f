#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTemporaryFile>
#include <QUrl>

namespace qv::cmd {
class Command;
}

namespace data {

// A playable audio item of the call history (a call recording, a voicemail message): its play
// state, length and the local file to play. The views' requests (play, stop, download, open) are
// served by the file transfer, which fills the file address, and by the audio player, which
// reports the play state.
class AudioEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PlayState state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged FINAL)
    // Where the playback is and how long the played file is (0 until the player knows), in
    // milliseconds.
    Q_PROPERTY(int position READ position NOTIFY positionChanged FINAL)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged FINAL)

public:
    enum PlayState { Playing = 0, Stopped = 1, RequestPlaying = 2 };
    Q_ENUM(PlayState)

    explicit AudioEntry(QObject* parent = nullptr);
    ~AudioEntry() override;

    PlayState state() const { return m_state; }
    // A stop releases the downloaded temporary file and puts the position back to the start.
    void setState(const PlayState& state);
    int duration() const { return m_duration; }
    void setDuration(int seconds);
    int position() const { return m_position; }
    void setPosition(int milliseconds);
    int length() const { return m_length; }
    void setLength(int milliseconds);
    QUrl fileUrl() const { return m_fileUrl; }
    void setFileUrl(const QUrl& url) { m_fileUrl = url; }
    QSharedPointer<QTemporaryFile> tmpFile() const { return m_tmpFile; }
    void setTmpFile(const QSharedPointer<QTemporaryFile>& file);
    void cleanupTmpFile();

    // The name under which the file transfer asks for the audio.
    virtual QString description() const = 0;
    // The transfer request for the audio (built, not sent); forPlayer marks a download for playing.
    virtual QSharedPointer<qv::cmd::Command> initTransferCmd(bool forPlayer) const = 0;

Q_SIGNALS:
    void stateChanged();
    void durationChanged();
    void positionChanged();
    void lengthChanged();
    void doPlay();
    void doStop();
    // Asks the player to move the playback to that many milliseconds from the start.
    void doSeek(int milliseconds);
    void doDownload();
    void doOpenInApp();
    // The player could not play the file (reported just before the entry goes Stopped).
    void playbackFailed();

private:
    PlayState m_state = Stopped;
    int m_duration = 0;
    int m_position = 0;
    int m_length = 0;
    QUrl m_fileUrl;
    QSharedPointer<QTemporaryFile> m_tmpFile;
};

} // namespace data
