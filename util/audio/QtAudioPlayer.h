#pragma once

#include "util/audio/BaseAudioPlayer.h"

#include <memory>

namespace util {

class QtAudioPlayerPrivate;

// The audio player on Qt Multimedia. It plays on Qt devices only. While an application-wide proxy
// is in effect, a sound on an http or https URL is first downloaded through the proxy and played
// from memory. A failure is reported once through playbackFailed(), after which nothing plays.
class QtAudioPlayer : public BaseAudioPlayer
{
    Q_OBJECT

public:
    explicit QtAudioPlayer(QObject* parent = nullptr);
    ~QtAudioPlayer() override;

    void playFile(const QUrl& url, data::AudioDevicePtr device, bool repeat) override;
    void setDevice(data::AudioDevicePtr device) override;
    void stop() override;
    bool isPlaying() const override;
    void seek(qint64 milliseconds) override;

    // While a download runs.
    bool isDownloading() const;
    // The output device in use (the system default until one is set).
    QAudioDevice outputDevice() const;

private:
    void onDownloadFinished(const QUrl& url, const data::AudioDevicePtr& device);
    void fail();

    std::unique_ptr<QtAudioPlayerPrivate> d;
};

} // namespace util
