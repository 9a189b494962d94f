#pragma once

#include "ui/controller/AbstractController.h"
#include "util/audio/AudioDevice.h"

#include <QSharedPointer>

namespace data {
class AudioEntry;
}
namespace qv {
class ZkSoftphone;
}
namespace service {
class DeviceService;
class ToastService;
} // namespace service
namespace util {
class BaseAudioPlayer;
}

namespace ui {

// Plays the call history's audio entries (recordings, voicemail) on the speaker chosen for calls
// and keeps the entry's play state in step. Never plays during a call, and stops when a call
// comes in.
class QvAudioPlayer : public ui::AbstractController
{
    Q_OBJECT

public:
    explicit QvAudioPlayer(QObject* parent = nullptr);
    ~QvAudioPlayer() override;

    void initController() override;
    void stop() override;

    void setSpeakerDevice(const data::AudioDevicePtr& device);
    util::BaseAudioPlayer* audioPlayer() const { return m_player; }

    Q_INVOKABLE void stopPlaying();

private Q_SLOTS:
    void playAudio(data::AudioEntry* record);

private:
    void disconnectEntry(data::AudioEntry* entry);

    QSharedPointer<qv::ZkSoftphone> m_softphone;
    util::BaseAudioPlayer* m_player = nullptr;
    QSharedPointer<service::DeviceService> m_deviceService;
    QSharedPointer<service::ToastService> m_toastService;
    data::AudioDevicePtr m_speaker;
};

} // namespace ui
