/*
 * Links the headset service to the views: lookups are forwarded to the service, and its signals
 * are turned into toasts or a popup. initController() has to run before the rest is of use, since
 * until then the lookups return null and checkIgnoredVendors() returns false. The toast and main
 * form controllers are optional, and a handler whose controller is absent does nothing.
 */
#include "ui/headset/HeadsetController.h"

#include "service/headset/AbstractHeadset.h"
#include "service/headset/HeadsetService.h"
#include "service/headset/JabraHeadset.h"
#include "service/headset/KuandoBusylight.h"
#include "service/headset/SupportedHeadsets.h"
#include "service/headset/YealinkHeadset.h"
#include "service/store/registry/Registry.h"
#include "service/usb/UsbMonitor.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/toast/ToastController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHeadsetController, "ui.HeadsetController")

namespace ui {

using service::HeadsetService;
using service::headset::AbstractHeadset;

HeadsetController::HeadsetController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("HeadsetController"));
}

HeadsetController::~HeadsetController() = default;

void HeadsetController::initController()
{
    service::Registry* registry = getRegistry();
    m_service = registry->get<HeadsetService>();
    if (registry->has<ToastController>())
        m_toasts = registry->get<ToastController>();
    if (registry->has<MainFormController>())
        m_mainForm = registry->get<MainFormController>();
    connect(m_service.data(), &HeadsetService::enablingFailed, this, &HeadsetController::onEnablingFailed);
    connect(
        m_service.data(), &HeadsetService::newBusylightDetected, this, &HeadsetController::onNewBusylight);
    connect(m_service.data(), &HeadsetService::configurationRequested, this,
        &HeadsetController::onConfigurationRequested);

    // The USB devices are watched from the first window on, so that the start shows its window
    // without waiting for them.
    if (registry->has<UILoader>()) {
        // The lambda holds this shared pointer, so the monitor stays alive for as long as the
        // connection exists.
        const QSharedPointer<service::UsbMonitor> usb = registry->get<service::UsbMonitor>();
        // The context object carries the connection. Its deletion in the handler drops the
        // connection, so later windows no longer reach the monitor, and as a child of the
        // controller it also goes if no window ever opens.
        auto* context = new QObject(this);
        connect(
            registry->get<UILoader>().data(), &UILoader::windowOpened, context,
            [usb, context](QObject*) {
                usb->setMainWindowOpened(true);
                context->deleteLater();
            },
            Qt::QueuedConnection);
    }
}

service::headset::SupportedHeadsets* HeadsetController::supportedHeadsets() const
{
    return m_service ? m_service->supportedHeadsets() : nullptr;
}

service::headset::KuandoBusylight* HeadsetController::kuando() const
{
    return m_service ? m_service->kuando() : nullptr;
}

AbstractHeadset* HeadsetController::headsetNamed(const QString& name) const
{
    return m_service ? m_service->headsetNamed(name) : nullptr;
}

AbstractHeadset* HeadsetController::epos() const
{
    return headsetNamed(QStringLiteral("EPOS / Sennheiser"));
}

AbstractHeadset* HeadsetController::poly() const
{
    return headsetNamed(QStringLiteral("Poly / Plantronics"));
}

service::headset::YealinkHeadset* HeadsetController::yealink() const
{
    // The lookup by name returns the base type. The cast gives null both when there is no such
    // integration and when the found one is of another class.
    return qobject_cast<service::headset::YealinkHeadset*>(headsetNamed(QStringLiteral("Yealink")));
}

service::headset::JabraHeadset* HeadsetController::jabra() const
{
    return m_service ? m_service->jabra() : nullptr;
}

AbstractHeadset* HeadsetController::jabraIntegration() const
{
    // Looked up by name like the other vendors, so it can return an integration that is not a
    // JabraHeadset, while jabra() returns that type alone.
    return headsetNamed(QStringLiteral("Jabra"));
}

bool HeadsetController::checkIgnoredVendors() const
{
    return m_service && m_service->checkIgnoredVendors();
}

void HeadsetController::onEnablingFailed(AbstractHeadset* headset, const QString& reason)
{
    if (!m_toasts)
        return;
    // The tag takes no headset, so the failures of different headsets share one tag, whereas the
    // Busylight toast below derives its tag from the headset. The headset travels as a property
    // for the toast's QML.
    m_toasts->addCustomToast(lcHeadsetController(), data::ui::Toast::Error, reason,
        data::ui::Toast::Permanent, QStringLiteral("mainContent/headset/HeadsetFailedToast.qml"),
        HeadsetService::enablingFailedTag(), { { QStringLiteral("headset"), QVariant::fromValue(headset) } });
}

void HeadsetController::onNewBusylight(AbstractHeadset* headset)
{
    if (!m_toasts)
        return;
    m_toasts->addCustomToast(lcHeadsetController(), data::ui::Toast::Info,
        tr("New Kuando Busylight detected"), data::ui::Toast::Permanent,
        QStringLiteral("mainContent/headset/KuandoToast.qml"), HeadsetService::getToastTag(headset),
        { { QStringLiteral("headset"), QVariant::fromValue(headset) } });
}

void HeadsetController::onConfigurationRequested(AbstractHeadset* headset)
{
    // The integration itself names the popup to open. The initial state tells that popup that
    // enabling is already under way.
    const QVariantMap properties { { QStringLiteral("initialState"), QStringLiteral("enablingInProgress") },
        { QStringLiteral("headset"), QVariant::fromValue(headset) } };
    if (m_mainForm)
        Q_EMIT m_mainForm->openPopup(headset->configurationPopup(), properties);
}

} // namespace ui
