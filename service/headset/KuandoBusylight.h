#pragma once

#include "data/call/Phonecall.h"
#include "platform/kuando/AbstractKuandoNative.h"
#include "service/headset/AbstractHeadset.h"

#include <QSharedPointer>
#include <QTimer>

#include <memory>

namespace data::call {
class PhonecallList;
}

namespace kuando {
class BusylightCommand;
}

namespace service {
class SettingsStore;
class UsbMonitor;
} // namespace service

namespace service::headset {

// The Kuando Busylight: green without calls, red in a connected call, yellow for a ringing one,
// flashing yellow with the chosen ring sound for an incoming call while no call is connected. It
// follows the account's call list itself (calls of every device of the user) and has no buttons.
// The views try the chosen sound on it (playRingtone(), ringtonePlaying): a try is not a call's
// ring, which it never stops; a call's next state ends the try, and a try that ends shows the
// calls as they are.
class KuandoBusylight : public service::headset::AbstractHeadset
{
    Q_OBJECT
    Q_PROPERTY(int ringtoneIndex READ ringtoneIndex WRITE setRingtoneIndex NOTIFY ringtoneIndexChanged FINAL)
    Q_PROPERTY(int ringtoneVolumeIndex READ ringtoneVolumeIndex WRITE setRingtoneVolumeIndex NOTIFY
            ringtoneVolumeIndexChanged FINAL)
    Q_PROPERTY(bool ringtonePlaying READ ringtonePlaying NOTIFY ringtonePlayingChanged FINAL)
    Q_PROPERTY(QStringList ringtoneNames READ ringtoneNames CONSTANT FINAL)
    Q_PROPERTY(QStringList volumeNames READ volumeNames CONSTANT FINAL)

public:
    static constexpr uint16_t VENDOR_ID = 10171;

    KuandoBusylight(service::HeadsetService* headsets, QSharedPointer<service::SettingsStore> settings,
        QSharedPointer<service::UsbMonitor> usbMonitor, data::call::PhonecallList* calls,
        std::unique_ptr<kuando::AbstractKuandoNative> native);
    ~KuandoBusylight() override;

    uint16_t vendorId() const override { return VENDOR_ID; }
    QString vendorName() const override;
    QStringList alternativeVendorNames() const override;
    bool hasAttachedDevice() const override;
    QString configurationPopup() const override;

    int ringtoneIndex() const { return m_ringtoneIndex; }
    void setRingtoneIndex(int index);
    int ringtoneVolumeIndex() const { return m_ringtoneVolumeIndex; }
    void setRingtoneVolumeIndex(int index);
    bool ringtonePlaying() const { return m_ringtonePlaying; }
    // The names of the ring sounds and volumes, in index order.
    static QStringList ringtoneNames();
    static QStringList volumeNames();
    // The sound clip and volume code sent for the indexes; clip -1 plays nothing.
    static int clipForIndex(int ringtoneIndex);
    static int volumeCodeForIndex(int volumeIndex);

    // The try of the chosen sound: stopping it shows the calls again (green without one); a stop
    // while no try plays does nothing.
    Q_INVOKABLE void playRingtone();
    Q_INVOKABLE void stopRingtone();

    void setKeepaliveInterval(int ms) { m_keepaliveTimer.setInterval(ms); }
    bool isKeepaliveRunning() const { return m_keepaliveTimer.isActive(); }

public Q_SLOTS:
    void checkKeepalive();
    void onKeepalive();
    void checkIdle();

    void onPhonecallAdded(data::call::PhonecallPtr) override { }
    void onPhonecallRinging(data::call::PhonecallPtr) override { }
    void onPhonecallHold(data::call::PhonecallPtr) override { }
    void onPhonecallBusy(data::call::PhonecallPtr) override { }
    void onPhonecallFinished(qint64, bool) override { }
    void onPhonecallMuted(bool) override { }

Q_SIGNALS:
    void ringtoneIndexChanged();
    void ringtoneVolumeIndexChanged();
    void ringtonePlayingChanged();

protected:
    void tryToEnable() override;
    void tryToDisable() override;

private Q_SLOTS:
    void updatePhonecallState();

private:
    // Shows the call list's state; a device that has shown nothing yet (fresh) gets it even when
    // it equals the last state shown.
    void showState(bool fresh);
    void writeCmd(const kuando::BusylightCommand& command);
    void setRingtonePlaying(bool playing);
    // The chosen sound with the flashing light.
    void ring();

    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::UsbMonitor> m_usbMonitor;
    data::call::PhonecallList* m_calls;
    std::unique_ptr<kuando::AbstractKuandoNative> m_native;
    QTimer m_keepaliveTimer;
    QList<QMetaObject::Connection> m_enabledConnections;
    int m_ringtoneIndex = 1;
    int m_ringtoneVolumeIndex = 0;
    // A try of the sound plays.
    bool m_ringtonePlaying = false;
    bool m_supportRunning = false;
    int m_lastState = data::call::Phonecall::Hangup;
};

} // namespace service::headset
