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

Q_SIGNALS:
    void started();
    void stopped();
    void playbackFailed();
};

} // namespace util
