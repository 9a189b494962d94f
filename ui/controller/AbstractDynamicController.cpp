#include "ui/controller/AbstractDynamicController.h"

#include "ui/controller/ViewHost.h"

namespace ui {

AbstractDynamicController::AbstractDynamicController(QObject* parent)
    : service::AbstractDynamicService(parent)
{ }

void AbstractDynamicController::initService()
{
    service::AbstractDynamicService::initService();
    initController();
}

void AbstractDynamicController::onStarted()
{
    publish(this);
    onControllerStarted();
}

void AbstractDynamicController::onStopped()
{
    publish(nullptr);
    onControllerStopped();
}

void AbstractDynamicController::onControllerStarted() { }

void AbstractDynamicController::onControllerStopped() { }

void AbstractDynamicController::publish(QObject* object)
{
    ViewHost::of(getRegistry())->publish(objectName(), object);
}

} // namespace ui
