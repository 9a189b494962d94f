#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/platform/PlatformController.h"

#include <QtQml/qqml.h>

// ui::PlatformController as the singleton PlatformController in net.quvera.shell.
struct PlatformControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::PlatformController)
    QML_NAMED_ELEMENT(PlatformController)
    QML_SINGLETON

public:
    static ui::PlatformController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::PlatformController>(engine);
    }
};
