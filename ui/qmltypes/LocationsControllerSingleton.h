#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/location/LocationsController.h"

#include <QtQml/qqml.h>

// ui::LocationsController as the singleton LocationsController in net.quvera.settings.
struct LocationsControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::LocationsController)
    QML_NAMED_ELEMENT(LocationsController)
    QML_SINGLETON

public:
    static ui::LocationsController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::LocationsController>(engine);
    }
};
