#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/tray/SystemTrayController.h"

#include <QtQml/qqml.h>

// ui::SystemTrayController as the singleton SystemTrayController in net.quvera.shell.
struct SystemTrayControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::SystemTrayController)
    QML_NAMED_ELEMENT(SystemTrayController)
    QML_SINGLETON

public:
    static ui::SystemTrayController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::SystemTrayController>(engine);
    }
};
