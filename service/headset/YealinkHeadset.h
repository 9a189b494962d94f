#pragma once

#include "service/headset/AbstractHeadset.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include <functional>

namespace data {
class Account;
}

namespace qv::proto::yealink {
class ClientToYealink;
class YealinkToClient;
} // namespace qv::proto::yealink

namespace platform::yealink {
class HelperProgramBridge;
}

namespace service {
class ToastService;
class UsbMonitor;
} // namespace service

namespace service::headset {

// Yealink USB headsets, driven by the helper program quveraClientYealinkAdapter (beside the
// client's executable) through the helper-program bridge: the state of the account's calls goes
// to every headset the helper reports (ring, off hook, mute, the call partner, the media-audio
// status), and the headsets' buttons and dialled numbers come back as call actions. The helper is
// restarted whenever it ends while the support runs, except that an exit after a failed WebSocket
// connection (or a failed start) following four earlier exits ends the restarts with a warning,
// and a helper that finds no headset SDK on this computer is not restarted (each new start would
// end the same way at once, over and over). Either way the integration then reports the helper
// failed (helperState() HelperFailed) and why (problem()) until the support is enabled anew.
class YealinkHeadset : public service::headset::AbstractHeadset
{
    Q_OBJECT
    Q_PROPERTY(QStringList deviceNames READ deviceNames NOTIFY devicesChanged FINAL)
    Q_PROPERTY(int helperState READ helperState NOTIFY helperStateChanged FINAL)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged FINAL)

public:
    static constexpr uint16_t VENDOR_ID = 27027;
    static constexpr int socketErrorExitCode = 234;
    static constexpr int noSdkExitCode = 1;
    static constexpr int maxFailureCount = 4;
    // helperState() besides the bridge's states: the helper ended and is not started again (the
    // allowed exits are used up, or this computer has no headset SDK) while the support was not
    // stopped; the bridge itself still waits for a helper ("Starting").
    static constexpr int HelperFailed = 4;

    YealinkHeadset(service::HeadsetService* headsets, data::Account* account,
        QSharedPointer<service::UsbMonitor> usbMonitor, QSharedPointer<service::ToastService> toasts);
    ~YealinkHeadset() override;

    uint16_t vendorId() const override { return VENDOR_ID; }
    QString vendorName() const override;
    QStringList alternativeVendorNames() const override;
    bool hasAttachedDevice() const override;

    // The names of the headsets the helper reports, by device id.
    QStringList deviceNames() const { return m_attachedDevices.values(); }
    // The bridge's state (HelperProgramBridge::WebSocketAdapterState), or HelperFailed.
    int helperState() const;
    // Why the headsets do not work, or empty.
    QString problem() const { return m_problem; }
    int failureCount() const { return m_countFailure; }
    platform::yealink::HelperProgramBridge* bridge() const;

    void setSyncDelay(int ms) { m_syncTimer.setInterval(ms); }

public Q_SLOTS:
    void onPhonecallAdded(data::call::PhonecallPtr call) override;
    void onPhonecallRinging(data::call::PhonecallPtr) override { m_syncTimer.start(); }
    void onPhonecallHold(data::call::PhonecallPtr) override { m_syncTimer.start(); }
    void onPhonecallBusy(data::call::PhonecallPtr) override { m_syncTimer.start(); }
    void onPhonecallFinished(qint64, bool) override { m_syncTimer.start(); }
    void onPhonecallMuted(bool) override { m_syncTimer.start(); }

    void onWebSocketBinaryMessageReceived(const QByteArray& message);
    void onDebugModeChanged();
    void syncState();

Q_SIGNALS:
    void devicesChanged();
    void helperStateChanged();
    void problemChanged();

protected:
    void tryToEnable() override;
    void tryToDisable() override;

private:
    using ClientMessage = qv::proto::yealink::ClientToYealink;
    using AdapterMessage = qv::proto::yealink::YealinkToClient;

    void processMessage(const AdapterMessage& message);
    void onOffHookButtonPressed(const AdapterMessage& message);
    void onMuteButtonPressed(const AdapterMessage& message);
    void onRejectButtonPressed(const AdapterMessage& message);
    void onFlashButtonPressed(const AdapterMessage& message);
    void onDeviceAttached(const AdapterMessage& message);
    void onDeviceDetached(const AdapterMessage& message);
    void onDial(const AdapterMessage& message);
    void onProcessFinished(int exitCode);
    void onAdapterStateChanged();
    void onUsbDevicesChanged();
    // Sends the message to every attached headset, each with its id.
    void sendToDevices(ClientMessage message);
    void send(const ClientMessage& message);
    void setProblem(const QString& problem);
    // The helper is not started again until the support is enabled anew.
    void giveUp(const QString& problem);
    void updateHelperState();

    data::Account* m_account;
    QSharedPointer<service::UsbMonitor> m_usbMonitor;
    QSharedPointer<service::ToastService> m_toasts;
    QPointer<platform::yealink::HelperProgramBridge> m_adapter;
    QMap<uint16_t, QString> m_attachedDevices;
    QTimer m_syncTimer;
    int m_countFailure = 0;
    bool m_lastOffHook = false;
    bool m_gaveUp = false;
    int m_lastHelperState = 0;
    QString m_problem;
};

} // namespace service::headset
