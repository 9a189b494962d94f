#include "ui/controller/AbstractController.h"

#include "ui/controller/ViewHost.h"

namespace ui {

AbstractController::AbstractController(QObject* parent)
    : service::AbstractService(parent)
{ }

void AbstractController::init()
{
    service::AbstractService::init();
    ViewHost::of(getRegistry())->publish(objectName(), this);
    initController();
}

} // namespace ui
