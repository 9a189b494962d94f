#pragma once

#include "ui/controller/AbstractController.h"

#include <QSharedPointer>

namespace service {
class SettingsStore;
}

namespace ui {
class ToastController;
}

namespace ui::log {

// Keeps the user's debug-mode switch in the settings in step with the environment and shows a
// persistent toast for as long as debug mode is on.
class LoggingController : public ui::AbstractController
{
    Q_OBJECT

public:
    LoggingController();
    ~LoggingController() override;

    void initController() override;

public Q_SLOTS:
    void onClientSideDebugModeChanged();
    void onDebugModeChanged();

private:
    QSharedPointer<ToastController> m_toastController;
    QSharedPointer<service::SettingsStore> m_settingsStore;
};

} // namespace ui::log
