/*
 * Adds the fax watcher's event to the wiring the base class makes: activate() connects it after
 * the base's events and keeps the handle, and deactivate() cuts just that connection after the
 * base's own.
 */
#include "ui/notification/DesktopNotificationController.h"

#include "service/store/registry/Registry.h"
#include "ui/fax/PDFWatcherController.h"

namespace ui {

DesktopNotificationController::DesktopNotificationController(QObject* parent)
    : AbstractNotificationController(parent)
{ }

void DesktopNotificationController::activate()
{
    AbstractNotificationController::activate();
    m_faxConnection = connect(getRegistry()->get<PDFWatcherController>().data(),
        &PDFWatcherController::newPdfFaxJob, this, &DesktopNotificationController::onNewPdfFaxJob);
}

void DesktopNotificationController::deactivate()
{
    AbstractNotificationController::deactivate();
    disconnect(m_faxConnection);
}

} // namespace ui
