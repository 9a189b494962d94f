#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/headset/HeadsetController.h"

#include <QtQml/qqml.h>

// ui::HeadsetController as the singleton HeadsetController in net.quvera.calls.
struct HeadsetControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::HeadsetController)
    QML_NAMED_ELEMENT(HeadsetController)
    QML_SINGLETON

public:
    static ui::HeadsetController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::HeadsetController>(engine);
    }
};
