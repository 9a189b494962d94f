/*
 * Base of controllers whose QML context property follows the service's state: it holds the object
 * from start to stop and null afterwards, under the same object name.
 */
#include "ui/AbstractDynamicController.h"

#include "service/store/registry/Registry.h"
#include "ui/UILoader.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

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
    // Published before the hook, so onControllerStarted() already finds the property set.
    publish(this);
    onControllerStarted();
}

void AbstractDynamicController::onStopped()
{
    // QML gets null before the subclass runs its own stop code.
    publish(nullptr);
    onControllerStopped();
}

void AbstractDynamicController::onControllerStarted() { }

void AbstractDynamicController::onControllerStopped() { }

void AbstractDynamicController::publish(QObject* object)
{
    const QSharedPointer<UILoader> loader = getRegistry()->get<UILoader>();
    loader->getEngine()->rootContext()->setContextProperty(objectName(), object);
}

} // namespace ui
