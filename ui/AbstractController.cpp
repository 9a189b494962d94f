/*
 * Base of controllers that QML reaches by name: initialization publishes the object as a root
 * context property under its object name, then runs the subclass's initController().
 */
#include "ui/AbstractController.h"

#include "service/store/registry/Registry.h"
#include "ui/UILoader.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace ui {

AbstractController::AbstractController(QObject* parent)
    : service::AbstractService(parent)
{ }

void AbstractController::init()
{
    service::AbstractService::init();
    const QSharedPointer<UILoader> loader = getRegistry()->get<UILoader>();
    loader->getEngine()->rootContext()->setContextProperty(objectName(), this);
    initController();
}

} // namespace ui
