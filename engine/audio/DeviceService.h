#pragma once

#include "service/store/registry/AbstractService.h"
#include "sipstack/SipAudioDevice.h"
#include "util/audio/AudioDevice.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace platform {
class AudioDeviceWatcher;
}
namespace qv {
class SipStack;
class ZkSoftphone;
} // namespace qv
namespace qv::proto::message {
class ClientMessage;
}

namespace service {

// Knows which sound devices exist: the SIP stack's microphones and speakers, with which calls are
// made, and Qt's playback devices, on which tones and recordings play. It rescans both when the
// stack becomes ready, when the sound server reports a device that came or went (500 ms after the
// last report), when the remote-desktop mode changes and on the user's reset, and announces each
// device that comes or goes. Without a running stack the playback devices are first listed 2 s
// after the connection starts syncing, not at the start: the list loads Qt Multimedia.
//
// Besides, it tells the PBX which of the user's telephony devices is the preferred one, whenever
// the selection changes while connected and each time the connection starts syncing.
class DeviceService : public AbstractService
{
    Q_OBJECT

public:
    using AudioDeviceFactory
        = std::function<data::AudioDevicePtr(int pjid, bool isSpeaker, data::AudioDeviceInfo& info)>;
    // Sends the preferred-device request to the server.
    using RequestSender = std::function<void(qv::proto::message::ClientMessage& message)>;

    explicit DeviceService(QObject* parent = nullptr);
    ~DeviceService() override;

    void init() override;
    void stop() override;

    bool pjIsReady() const { return m_pjReady; }
    // A full rescan runs: the stack's list has been asked for and has not come yet.
    bool isRefreshing() const { return m_refreshPending; }

    // Takes the stack's device list as it is now; true when a device was seen or one is gone.
    bool refreshPjDevices(const qv::SipAudioDeviceList& list);
    bool refreshQtDevices();
    data::AudioDevicePtr addPjAudioDevice(int pjid, bool isSpeaker, data::AudioDeviceInfo& info);
    void removePjAudioDevice(const data::AudioDevicePtr& device);
    data::AudioDevicePtr findAudioDevice(const QString& caption, bool isSpeaker) const;
    data::AudioDevicePtr findQtAudioDevice(const data::AudioDevicePtr& device) const;
    data::AudioDevicePtr findSpeaker() const;
    QList<data::AudioDevicePtr> pjAudioDevices() const { return m_pjAudioDevices; }
    QList<data::AudioDevicePtr> qtAudioDevices() const { return m_qtAudioDevices; }
    void setAudioDeviceFactory(AudioDeviceFactory factory) { m_audioDeviceFactory = std::move(factory); }

    // Tells the SIP stack which devices calls use (the running calls move to them); a null device
    // keeps the stack's current one for that direction.
    void applyToEngine(const data::AudioDevicePtr& microphone, const data::AudioDevicePtr& speaker);

    // Replaces the watcher of the sound server (before init()); null: none.
    void setDeviceWatcher(std::unique_ptr<platform::AudioDeviceWatcher> watcher);
    void setRefreshDebounceInterval(int milliseconds) { m_debounceTimer.setInterval(milliseconds); }
    // The wait from the start of syncing to the first listing of the playback devices when no SIP
    // stack runs (2 s).
    void setLateScanDelay(int milliseconds) { m_lateScanTimer.setInterval(milliseconds); }
    // Replaces the request through the connection service (before init()).
    void setRequestSender(RequestSender sender)
    {
        m_requestSender = std::move(sender);
        m_requestSenderSet = true;
    }

    // The stack's device list as a list of info records, one per device, in the stack's order.
    static QList<data::AudioDeviceInfo> infoFromStack(const qv::SipAudioDeviceList& list);

public Q_SLOTS:
    void refreshDevices();
    void onSelectedDeviceChanged();
    void resetAudioDevices();
    // Called for each notification of the sound server; the rescan follows 500 ms after the last.
    void startRefreshDevicesDebounceTimer();

Q_SIGNALS:
    void audioDeviceAdded(data::AudioDevicePtr device);
    void audioDeviceRemoved(data::AudioDevicePtr device);
    void devicesRefreshed(bool devicesRefreshed);

private Q_SLOTS:
    void onPjReady();
    void onPjShutdown();
    void onStackDevices(const qv::SipAudioDeviceList& list);

private:
    qv::ZkSoftphone* softphone() const;
    qv::SipStack* sipStack() const;
    void finishRefresh(bool pjChanged);

    QList<data::AudioDevicePtr> m_pjAudioDevices;
    QList<data::AudioDevicePtr> m_qtAudioDevices;
    bool m_pjReady = false;
    bool m_refreshPending = false;
    AudioDeviceFactory m_audioDeviceFactory;
    RequestSender m_requestSender;
    bool m_requestSenderSet = false;
    std::unique_ptr<platform::AudioDeviceWatcher> m_watcher;
    bool m_watcherSet = false;
    QTimer m_debounceTimer;
    QTimer m_lateScanTimer;
    // The playback devices have been listed at least once.
    bool m_qtScanned = false;
    QSharedPointer<qv::ZkSoftphone> m_softphone;
};

} // namespace service
