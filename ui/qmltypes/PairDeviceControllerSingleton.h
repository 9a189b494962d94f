#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/device/PairDeviceController.h"

#include <QtQml/qqml.h>

// ui::PairDeviceController as the singleton PairDeviceController in net.quvera.calls.
struct PairDeviceControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::PairDeviceController)
    QML_NAMED_ELEMENT(PairDeviceController)
    QML_SINGLETON

public:
    static ui::PairDeviceController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::PairDeviceController>(engine);
    }
};
