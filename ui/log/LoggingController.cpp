#include "ui/log/LoggingController.h"

#include "data/Account.h"
#include "data/Environment.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/toast/ToastController.h"

#include <QLoggingCategory>

namespace ui::log {

Q_LOGGING_CATEGORY(lcLoggingController, "controller.LoggingController")

LoggingController::LoggingController() = default;

LoggingController::~LoggingController() = default;

void LoggingController::initController()
{
    m_toastController = getRegistry()->get<ToastController>();
    m_settingsStore = getRegistry()->get<service::SettingsStore>();
    data::Environment* environment = account()->environment();
    connect(environment, &data::Environment::clientSideDebugModeChanged, this,
        &LoggingController::onClientSideDebugModeChanged);
    connect(environment, &data::Environment::debugModeChanged, this, &LoggingController::onDebugModeChanged);
    onDebugModeChanged();
}

void LoggingController::onClientSideDebugModeChanged()
{
    m_settingsStore->setBool(
        QStringLiteral("client~debugMode"), account()->environment()->clientSideDebugMode());
}

void LoggingController::onDebugModeChanged()
{
    const QString tag = QStringLiteral("debugMode");
    if (account()->environment()->debugMode()) {
        m_toastController->addCustomToast(lcLoggingController(), data::ui::Toast::Error,
            tr("Debug mode is active"), -1, QStringLiteral("qvComponents/DebugModeToast.qml"), tag,
            QVariantMap(), true);
    } else {
        m_toastController->removeByTag(tag);
    }
}

} // namespace ui::log
