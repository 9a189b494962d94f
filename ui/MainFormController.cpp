/*
 * Shows the main window held by the UI loader and restarts the application. Show requests travel
 * through the showMainForm signal, which the controller connects to its own handler, so a request
 * relayed from the IPC service takes the same path as a direct emission.
 */
#include "ui/MainFormController.h"

#include "service/platform/IpcService.h"
#include "service/registry/Registry.h"
#include "ui/UILoader.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

Q_LOGGING_CATEGORY(lcMainFormController, "ui.MainFormController")

namespace ui {

MainFormController::MainFormController(QObject* parent)
    : AbstractController(parent)
{ }

void MainFormController::initController()
{
    connect(this, &MainFormController::showMainForm, this, &MainFormController::onShowMainForm);
    // A second start of the program asks for the main window through the mailbox.
    if (getRegistry()->has<service::IpcService>()) {
        connect(getRegistry()->get<service::IpcService>().data(),
            &service::IpcService::showMainWindowRequested, this, &MainFormController::showMainForm);
    }
}

bool MainFormController::isMainFormVisible() const
{
    const QWindow* window = getRegistry()->get<UILoader>()->mainWindow();
    return window && window->isVisible();
}

void MainFormController::restartApplication()
{
    // The zero timer lets the caller return to the event loop first. restart() is looked up by
    // name, so the application class must expose it as a slot or invokable method.
    QTimer::singleShot(0, this, [] {
        if (!QMetaObject::invokeMethod(QCoreApplication::instance(), "restart"))
            qCCritical(lcMainFormController) << "Can't restart. qApp has no restart() method.";
    });
}

void MainFormController::onShowMainForm()
{
    QWindow* window = getRegistry()->get<UILoader>()->mainWindow();
    if (!window)
        return;
    window->show();
    // show() changes nothing for a window that is already visible but covered, hence the raise and
    // the activation request.
    window->raise();
    window->requestActivate();
}

} // namespace ui
