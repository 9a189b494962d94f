#pragma once

#include "util/audio/AudioDevice.h"

#include <QObject>
#include <QUrl>

namespace util {

// Plays one sound file or URL on one audio device, once or in a loop.
class BaseAudioPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Stops what plays, then plays url on device; repeat loops until stop().
    virtual void playFile(const QUrl& url, data::AudioDevicePtr device, bool repeat) = 0;
    // The output device, also during playback.
    virtual void setDevice(data::AudioDevicePtr device) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Moves the playing sound to that many milliseconds from its start; nothing without one.
    virtual void seek(qint64 milliseconds) = 0;

Q_SIGNALS:
    void started();
    void stopped();
    void playbackFailed();
    // Where the playing sound is, and how long it is once that is known, in milliseconds.
    void positionChanged(qint64 milliseconds);
    void lengthChanged(qint64 milliseconds);
};

} // namespace util
