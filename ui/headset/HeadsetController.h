#pragma once

#include "data/call/Phonecall.h"
#include "ui/controller/AbstractController.h"

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace jabra {
class JabraSdk;
}

namespace kuando {
class AbstractKuandoNative;
}

namespace service {
class SettingsStore;
class UsbMonitor;
} // namespace service

namespace ui {

class MainFormController;
class ToastController;

namespace headset {
class AbstractHeadset;
class JabraHeadset;
class KuandoBusylight;
class SupportedHeadsets;
} // namespace headset

// Owns the headset and busy-light integrations: restores the user's choice per vendor, enables an
// integration when a USB device of its vendor is attached (and its choice is Auto), disables it
// when the device is gone, passes the state of the softphone's calls to the enabled ones and
// carries out their button presses on the active call. Everything runs on the main thread.
class HeadsetController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/headset/SupportedHeadsets.h")
    Q_MOC_INCLUDE("ui/headset/KuandoBusylight.h")
    Q_MOC_INCLUDE("ui/headset/JabraHeadset.h")
    Q_PROPERTY(ui::headset::SupportedHeadsets* supportedHeadsets READ supportedHeadsets CONSTANT)
    Q_PROPERTY(ui::headset::KuandoBusylight* kuando READ kuando CONSTANT)
    Q_PROPERTY(QVariant epos READ epos CONSTANT)
    Q_PROPERTY(QVariant poly READ poly CONSTANT)
    Q_PROPERTY(QVariant yealink READ yealink CONSTANT)
    // The Jabra integration, the library's or the hidraw one.
    Q_PROPERTY(QVariant jabra READ jabraIntegration CONSTANT)

public:
    static constexpr uint16_t KuandoVendorId = 10171;

    explicit HeadsetController(QObject* parent = nullptr);
    ~HeadsetController() override;

    void configure() override;
    void initController() override;
    void stop() override;

    headset::SupportedHeadsets* supportedHeadsets() const;
    headset::KuandoBusylight* kuando() const;
    QVariant epos() const;
    QVariant poly() const;
    QVariant yealink() const;
    // The library's Jabra integration, null where the library was not found.
    headset::JabraHeadset* jabra() const;
    QVariant jabraIntegration() const;

    void removeHeadsetToast(headset::AbstractHeadset* headset);
    // Removes the toasts of failed enabling (of every integration).
    void removeEnablingFailedToasts();
    static QString getToastTag(const headset::AbstractHeadset* headset);
    static QString settingsKey(uint16_t vendorId);

    // The Busylight access that the integration made at the start uses; by default the system's.
    void setKuandoNative(std::unique_ptr<kuando::AbstractKuandoNative> native);
    // The Jabra library the integration uses; by default the one found on this computer. Without
    // one the Jabra headsets are driven over hidraw (ui/headset/HidrawHeadset.h).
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

public Q_SLOTS:
    void onAttachDevice(const QString& deviceName);
    void onDetachDevice(const QString& deviceName, uint16_t vendorId);
    void onHookButtonPressed();
    void onHoldButtonPressed();
    void onMuteButtonPressed();
    bool checkIgnoredVendors() const;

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

private Q_SLOTS:
    void onClearData();
    void onStoreReady();
    void onConfigure(headset::AbstractHeadset* headset);
    void onIgnore(uint16_t vendorId);
    void onHeadsetEnabledStateChanged(uint16_t vendorId);
    void onHeadsetEnabled(uint16_t vendorId);
    void onHeadsetDisabled(uint16_t vendorId);
    void onUsbDevicesChanged();
    void onNewPhonecall(data::call::PhonecallPtr call);
    void processCall(data::call::PhonecallPtr call);
    void updatePhonecallState();
    void onSelectedDeviceChanged();
    void restartDeviceConfigurationTimer();

private:
    struct Private;
    // The variant of the integration with that name, or an invalid one.
    QVariant headsetVariant(const QString& name) const;
    // The active call of the call list when the softphone (or no device) holds it.
    data::call::PhonecallPtr activeCall() const;
    void showInfo(const QString& message, const QString& tag);

    std::unique_ptr<Private> d;
    QTimer m_configurationTimer;
    int m_detachDelayMs = 2000;
};

} // namespace ui
