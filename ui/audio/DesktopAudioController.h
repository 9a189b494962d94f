#pragma once

#include "data/call/Phonecall.h"
#include "ui/audio/AudioDeviceListModel.h"
#include "ui/audio/AudioDeviceListProxyModel.h"
#include "ui/audio/RingtoneListModel.h"
#include "ui/controller/AbstractController.h"
#include "util/audio/AudioDevice.h"

#include <QUrl>

#include <memory>

namespace util {
class QtAudioPlayer;
}
namespace util::ui {
class Callback;
}
namespace service {
class DeviceService;
}

namespace ui {

class DesktopAudioControllerPrivate;

// The sound devices and tones of the desktop client. It keeps five preference lists (call
// microphones and speakers, tone speakers, handsfree microphones and speakers), always uses the
// first present device of each, applies the call devices to the SIP stack, persists the lists,
// offers newly plugged devices in a toast and warns when the softphone has no microphone or
// speaker. It lists the ringtones and notification tones, rings for incoming calls of the user's
// selected telephony device, and plays test and notification tones on the tone speaker.
class DesktopAudioController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(ui::AudioDeviceListModel* microphones READ microphones CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel* speakers READ speakers CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel* ringtoneSpeakers READ ringtoneSpeakers CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel* handsfreeMicrophones READ handsfreeMicrophones CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel* handsfreeSpeakers READ handsfreeSpeakers CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel* microphonesProxy READ microphonesProxy CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel* speakersProxy READ speakersProxy CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel* ringtoneSpeakersProxy READ ringtoneSpeakersProxy CONSTANT)
    Q_PROPERTY(
        ui::AudioDeviceListProxyModel* handsfreeMicrophonesProxy READ handsfreeMicrophonesProxy CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel* handsfreeSpeakersProxy READ handsfreeSpeakersProxy CONSTANT)
    Q_PROPERTY(data::AudioDevice* microphone READ microphone NOTIFY callMicrophoneChanged)
    Q_PROPERTY(data::AudioDevice* speaker READ speaker NOTIFY callSpeakerChanged)
    Q_PROPERTY(data::AudioDevice* handsfreeMicrophone READ handsfreeMicrophoneObject NOTIFY
            handsfreeMicrophoneChanged)
    Q_PROPERTY(data::AudioDevice* handsfreeSpeaker READ handsfreeSpeakerObject NOTIFY handsfreeSpeakerChanged)
    Q_PROPERTY(data::AudioDevice* ringtoneSpeaker READ ringtoneSpeakerObject NOTIFY ringtoneSpeakerChanged)
    Q_PROPERTY(bool sameDevice READ sameDevice NOTIFY sameDeviceChanged)
    Q_PROPERTY(bool handsfree READ handsfree WRITE setHandsfree NOTIFY handsfreeChanged)
    Q_PROPERTY(bool handsfreeConfigured READ handsfreeConfigured WRITE setHandsfreeConfigured NOTIFY
            handsfreeConfiguredChanged)
    Q_PROPERTY(ui::RingtoneListModel* ringtones READ ringtones CONSTANT)
    Q_PROPERTY(ui::RingtoneListModel* notificationtones READ notificationtones CONSTANT)
    Q_PROPERTY(int ringtoneIndex READ ringtoneIndex WRITE setRingtoneIndex NOTIFY ringtoneIndexChanged)
    Q_PROPERTY(int ringtoneTeamIndex READ ringtoneTeamIndex WRITE setRingtoneTeamIndex NOTIFY
            ringtoneTeamIndexChanged)
    Q_PROPERTY(int ringtoneInternalIndex READ ringtoneInternalIndex WRITE setRingtoneInternalIndex NOTIFY
            ringtoneInternalIndexChanged)
    Q_PROPERTY(int ringtoneExternalIndex READ ringtoneExternalIndex WRITE setRingtoneExternalIndex NOTIFY
            ringtoneExternalIndexChanged)
    Q_PROPERTY(int ringtoneDoorbellIndex READ ringtoneDoorbellIndex WRITE setRingtoneDoorbellIndex NOTIFY
            ringtoneDoorbellIndexChanged)
    Q_PROPERTY(int notificationtoneIndex READ notificationtoneIndex WRITE setNotificationtoneIndex NOTIFY
            notificationtoneIndexChanged)
    Q_PROPERTY(bool isTestingRingtone READ isTestingRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingInternalRingtone READ isTestingInternalRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingExternalRingtone READ isTestingExternalRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingTeamRingtone READ isTestingTeamRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingDoorbellRingtone READ isTestingDoorbellRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool useDifferentRingtones READ useDifferentRingtones WRITE setUseDifferentRingtones NOTIFY
            useDifferentRingtonesChanged)
    Q_PROPERTY(bool isRinging READ isRinging NOTIFY isRingingChanged)

public:
    // A state of mobile controllers that the desktop neither sets nor reads.
    enum CallAudioState {
        Earpiece,
        Speaker,
        CarPlay,
        BluetoothHeadset,
    };

    static constexpr const char* silent = "SILENT";

    explicit DesktopAudioController(QObject* parent = nullptr);
    ~DesktopAudioController() override;

    void initController() override;

    AudioDeviceListModel* microphones() const;
    AudioDeviceListModel* speakers() const;
    AudioDeviceListModel* ringtoneSpeakers() const;
    AudioDeviceListModel* handsfreeMicrophones() const;
    AudioDeviceListModel* handsfreeSpeakers() const;
    AudioDeviceListProxyModel* microphonesProxy() const;
    AudioDeviceListProxyModel* speakersProxy() const;
    AudioDeviceListProxyModel* ringtoneSpeakersProxy() const;
    AudioDeviceListProxyModel* handsfreeMicrophonesProxy() const;
    AudioDeviceListProxyModel* handsfreeSpeakersProxy() const;
    RingtoneListModel* ringtones() const;
    RingtoneListModel* notificationtones() const;
    util::QtAudioPlayer* ringtonePlayer() const;

    data::AudioDevicePtr callSpeaker() const;
    data::AudioDevicePtr callMicrophone() const;
    data::AudioDevicePtr handsfreeSpeaker() const;
    data::AudioDevicePtr handsfreeMicrophone() const;
    data::AudioDevicePtr ringtoneSpeaker() const;
    data::AudioDevice* microphone() const { return callMicrophone().data(); }
    data::AudioDevice* speaker() const { return callSpeaker().data(); }
    data::AudioDevice* handsfreeMicrophoneObject() const { return handsfreeMicrophone().data(); }
    data::AudioDevice* handsfreeSpeakerObject() const { return handsfreeSpeaker().data(); }
    data::AudioDevice* ringtoneSpeakerObject() const { return ringtoneSpeaker().data(); }
    bool sameDevice() const;

    // Apply a device to the SIP stack (a null device is not applied).
    void setSpeaker(const data::AudioDevicePtr& device);
    void setMicrophone(const data::AudioDevicePtr& device);
    void updateSpeaker();
    void updateMicrophone();
    void updateRingtoneSpeaker();
    void updateHandsfreeSpeaker();
    void updateHandsfreeMicrophone();

    bool handsfree() const;
    void setHandsfree(bool on);
    bool handsfreeConfigured() const;
    void setHandsfreeConfigured(bool value);

    // The tones.
    QStringList listRingtones() const;
    QStringList listNotificationtones(const QString& custom) const;
    void restoreRingtone();
    void restoreNotificationtone();
    void restoreConfiguration();
    int ringtoneIndex() const;
    int ringtoneTeamIndex() const;
    int ringtoneInternalIndex() const;
    int ringtoneExternalIndex() const;
    int ringtoneDoorbellIndex() const;
    int notificationtoneIndex() const;
    void setRingtoneIndex(int index);
    void setRingtoneTeamIndex(int index);
    void setRingtoneInternalIndex(int index);
    void setRingtoneExternalIndex(int index);
    void setRingtoneDoorbellIndex(int index);
    void setNotificationtoneIndex(int index);
    QString ringtoneFile() const;
    QString notificationtoneFile() const;
    bool isTestingRingtone() const;
    bool isTestingInternalRingtone() const;
    bool isTestingExternalRingtone() const;
    bool isTestingTeamRingtone() const;
    bool isTestingDoorbellRingtone() const;
    bool useDifferentRingtones() const;
    void setUseDifferentRingtones(bool value);
    bool isRinging() const;

    // The directory holding "ringtones" and "notificationtones"; by default the program's data
    // directory, <program directory>/../share/quvera/sounds.
    static QString defaultSoundsDirectory();
    void setSoundsDirectory(const QString& directory);
    QString soundsDirectory() const;
    // Timers, for tests.
    void setTimerIntervals(int saveMs, int newDeviceToastMs, int speakerInfoMs, int ringingMs);

public Q_SLOTS:
    void playNotificationSound();
    void doSetCustomRingtone(QUrl url);
    void doSetCustomTeamRingtone(QUrl url);
    void doSetCustomInternalRingtone(QUrl url);
    void doSetCustomDoorbellRingtone(QUrl url);
    void doSetCustomExternalRingtone(QUrl url);
    void setRingtoneSpeaker(data::AudioDevicePtr ringtoneSpeaker);
    void setCallMicrophone(data::AudioDevicePtr callMicrophone);
    void setCallSpeaker(data::AudioDevicePtr callSpeaker);
    void setHandsfreeMicrophone(data::AudioDevicePtr handsfreeMicrophone);
    void setHandsfreeSpeaker(data::AudioDevicePtr handsfreeSpeaker);
    void saveHandsfreeDevices();
    void saveDevicesToDb(bool forceConfigured = false);
    void resetAudioDevices();
    void startRingtone();
    void testRingtone();
    void testInternalRingtone();
    void testExternalRingtone();
    void testDoorbellRingtone();
    void testTeamRingtone();
    void stopRingtone();
    void stopTestingRingtone();

Q_SIGNALS:
    void callSpeakerChanged(data::AudioDevicePtr speakerDevice);
    void callMicrophoneChanged(data::AudioDevicePtr microphoneDevice);
    void handsfreeMicrophoneChanged();
    void handsfreeSpeakerChanged();
    void ringtoneSpeakerChanged();
    void ringtonePlaybackStarted();
    void ringtonePlaybackStopped();
    void ringtoneIndexChanged();
    void ringtoneTeamIndexChanged();
    void ringtoneInternalIndexChanged();
    void ringtoneExternalIndexChanged();
    void ringtoneDoorbellIndexChanged();
    void notificationtoneIndexChanged();
    void playbackFailed();
    void useDifferentRingtonesChanged();
    void isTestingRingtoneChanged();
    void isRingingChanged();
    void handsfreeChanged();
    void handsfreeConfiguredChanged();
    void sameDeviceChanged();

private Q_SLOTS:
    void onDeviceAdded(data::AudioDevicePtr device);
    void onDeviceRemoved(data::AudioDevicePtr device);
    void onListChanged(data::AudioDevicePtr device);
    void onDevicesRefreshed();
    void checkAvailableDevices();
    void showDevicesAddedToast();
    void onCallsCountChanged();
    void onRingtonePlaybackStarted();
    void onRingtonePlaybackStopped();

private:
    enum class ToneKind {
        Ringtone,
        Internal,
        External,
        Doorbell,
        Team,
    };
    void onListChangedFor(AudioDeviceListModel* list, data::AudioDevicePtr device);
    void onNewDeviceAccepted();
    void applyCallDevicesAgain();
    void restoreDevices();
    void emitToneIndexSignals();
    void rebuildTones();
    void onCallsCountHandsfree();
    void stopRinging();
    void clearTests();
    void testTone(ToneKind kind);
    int toneIndex(ToneKind kind) const;
    void setToneIndex(ToneKind kind, int index);
    void setCustomTone(ToneKind kind, const QUrl& url);
    void emitToneIndexChanged(ToneKind kind);
    bool softphoneSelected(bool integratedOnly) const;

    std::unique_ptr<DesktopAudioControllerPrivate> d;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::DesktopAudioController::CallAudioState)
