#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/device/DeviceController.h"

#include <QtQml/qqml.h>

// ui::DeviceController as the singleton DeviceController in net.quvera.calls.
struct DeviceControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::DeviceController)
    QML_NAMED_ELEMENT(DeviceController)
    QML_SINGLETON

public:
    static ui::DeviceController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::DeviceController>(engine);
    }
};
