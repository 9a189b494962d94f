#pragma once

#include "data/call/Phonecall.h"
#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace jabra {
class JabraSdk;
}

namespace kuando {
class AbstractKuandoNative;
}

namespace service {

class CallControlService;
class SettingsStore;
class ToastService;
class UsbMonitor;

namespace headset {
class AbstractHeadset;
class JabraHeadset;
class KuandoBusylight;
class SupportedHeadsets;
} // namespace headset

// Owns the headset and busy-light integrations: restores the user's choice per vendor
// (`headset~<vid>`: auto or ignore), enables an integration when a USB device of its vendor is
// attached (and its choice is Auto), disables it when the device is gone, passes the state of the
// softphone's calls to the enabled ones and hands their button presses to the call-control
// service. Its short toasts go through the toast service; the two that carry an integration for
// their view (enabling failed, a new Busylight) and the configuration popup are asked of the views
// by signals. Everything runs on the main thread.
class HeadsetService : public AbstractService
{
    Q_OBJECT

public:
    explicit HeadsetService(QObject* parent = nullptr);
    ~HeadsetService() override;

    void configure() override;
    void init() override;
    void stop() override;

    headset::SupportedHeadsets* supportedHeadsets() const;
    headset::KuandoBusylight* kuando() const;
    // The integration with that vendor name, null when there is none.
    headset::AbstractHeadset* headsetNamed(const QString& name) const;
    // The library's Jabra integration, null where the library was not found.
    headset::JabraHeadset* jabra() const;

    void removeHeadsetToast(headset::AbstractHeadset* headset);
    // Removes the toasts of failed enabling (of every integration).
    void removeEnablingFailedToasts();
    static QString getToastTag(const headset::AbstractHeadset* headset);
    static QString settingsKey(uint16_t vendorId);
    // The tag of the toasts of failed enabling.
    static QString enablingFailedTag();

    // The Busylight access that the integration made at the start uses; by default the system's.
    void setKuandoNative(std::unique_ptr<kuando::AbstractKuandoNative> native);
    // The Jabra library the integration uses; by default the one found on this computer. Without
    // one the Jabra headsets are driven over hidraw (service/headset/HidrawHeadset.h).
    void setJabraSdk(std::unique_ptr<jabra::JabraSdk> sdk);
    // Where the integrations made at the start find the hidraw nodes: a stand-in tree
    // (<root>/sys, <root>/dev); by default the system's, or QV_HIDRAW_ROOT's.
    void setHidrawRoot(const QString& root);

    // Where the Poly / Plantronics hub and the EPOS / Sennheiser application listen, for the
    // integrations made at the start; by default their own loopback addresses.
    void setPolyHubUrl(const QUrl& url);
    void setEposAddress(const QString& host, int port);

    // Takes the integration into the list and follows its signals.
    void addNewSupportedHeadset(const QSharedPointer<headset::AbstractHeadset>& headset);

    // The delay of the configuration pass after a change (2000 ms) and of the check after a
    // device was detached (2000 ms).
    void setConfigurationDelay(int ms) { m_configurationTimer.setInterval(ms); }
    void setDetachDelay(int ms) { m_detachDelayMs = ms; }
    bool isConfigurationPending() const { return m_configurationTimer.isActive(); }

    // Whether a device of a headset vendor that the user ignores is attached.
    bool checkIgnoredVendors() const;

public Q_SLOTS:
    void onHookButtonPressed();
    void onHoldButtonPressed();
    void onMuteButtonPressed();

Q_SIGNALS:
    void phonecallAdded(data::call::PhonecallPtr call);
    void phonecallRinging(data::call::PhonecallPtr call);
    void phonecallHold(data::call::PhonecallPtr call);
    void phonecallBusy(data::call::PhonecallPtr call);
    void phonecallFinished(qint64 id, bool outgoing);
    void phonecallMuted(bool muteEnabled);
    void enabledStatesChanged();
    // The configuration pass has run (after the delay that follows a change).
    void configurationPassDone();
    // For the views: the integration could not be enabled (a toast with its retry, tagged
    // enablingFailedTag()); a Busylight was seen for the first time (a toast that asks the user,
    // tagged getToastTag()); the user asked to configure the integration (its popup, before the
    // enabling starts).
    void enablingFailed(headset::AbstractHeadset* headset, const QString& reason);
    void newBusylightDetected(headset::AbstractHeadset* headset);
    void configurationRequested(headset::AbstractHeadset* headset);

private Q_SLOTS:
    void onClearData();
    void onStoreReady();
    void onConfigure(headset::AbstractHeadset* headset);
    void onIgnore(uint16_t vendorId);
    void onHeadsetEnabledStateChanged(uint16_t vendorId);
    void onHeadsetEnabled(uint16_t vendorId);
    void onHeadsetDisabled(uint16_t vendorId);
    void onUsbDevicesChanged();
    void onAttachDevice(const QString& deviceName);
    void onDetachDevice(const QString& deviceName, uint16_t vendorId);
    void onNewPhonecall(data::call::PhonecallPtr call);
    void processCall(data::call::PhonecallPtr call);
    void updatePhonecallState();
    void onSelectedDeviceChanged();
    void restartDeviceConfigurationTimer();

private:
    struct Private;
    void showInfo(const QString& message, const QString& tag);

    std::unique_ptr<Private> d;
    QTimer m_configurationTimer;
    int m_detachDelayMs = 2000;
};

} // namespace service
