#pragma once

#include "ui/controller/AbstractController.h"

#include <QSharedPointer>

namespace service {
class HeadsetService;
class UsbMonitor;

namespace headset {
class AbstractHeadset;
class JabraHeadset;
class KuandoBusylight;
class YealinkHeadset;
class SupportedHeadsets;
} // namespace headset
} // namespace service

namespace ui {

class MainFormController;
class ToastController;

// The views' side of the headset service (service/headset/HeadsetService.h): hands the views its
// integrations, raises the toasts that carry an integration for their buttons (enabling failed, a
// new Busylight), opens an integration's configuration popup when the service asks for it and
// tells the USB monitor when the first window is open.
class HeadsetController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("service/headset/AbstractHeadset.h")
    Q_MOC_INCLUDE("service/headset/SupportedHeadsets.h")
    Q_MOC_INCLUDE("service/headset/KuandoBusylight.h")
    Q_MOC_INCLUDE("service/headset/JabraHeadset.h")
    Q_MOC_INCLUDE("service/headset/YealinkHeadset.h")
    Q_PROPERTY(service::headset::SupportedHeadsets* supportedHeadsets READ supportedHeadsets CONSTANT)
    Q_PROPERTY(service::headset::KuandoBusylight* kuando READ kuando CONSTANT)
    // The vendors' integrations, null where the computer lacks one.
    Q_PROPERTY(service::headset::AbstractHeadset* epos READ epos CONSTANT FINAL)
    Q_PROPERTY(service::headset::AbstractHeadset* poly READ poly CONSTANT FINAL)
    Q_PROPERTY(service::headset::YealinkHeadset* yealink READ yealink CONSTANT FINAL)
    // The Jabra integration, the library's or the hidraw one.
    Q_PROPERTY(service::headset::AbstractHeadset* jabra READ jabraIntegration CONSTANT FINAL)

public:
    explicit HeadsetController(QObject* parent = nullptr);
    ~HeadsetController() override;

    void initController() override;

    service::headset::SupportedHeadsets* supportedHeadsets() const;
    service::headset::KuandoBusylight* kuando() const;
    service::headset::AbstractHeadset* epos() const;
    service::headset::AbstractHeadset* poly() const;
    service::headset::YealinkHeadset* yealink() const;
    // The library's Jabra integration, null where the library was not found.
    service::headset::JabraHeadset* jabra() const;
    service::headset::AbstractHeadset* jabraIntegration() const;

public Q_SLOTS:
    bool checkIgnoredVendors() const;

private:
    // The variant of the integration with that name, or an invalid one.
    service::headset::AbstractHeadset* headsetNamed(const QString& name) const;
    void onEnablingFailed(service::headset::AbstractHeadset* headset, const QString& reason);
    void onNewBusylight(service::headset::AbstractHeadset* headset);
    void onConfigurationRequested(service::headset::AbstractHeadset* headset);

    QSharedPointer<service::HeadsetService> m_service;
    QSharedPointer<ToastController> m_toasts;
    QSharedPointer<MainFormController> m_mainForm;
};

} // namespace ui
