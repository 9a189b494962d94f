#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/main/MainFormController.h"

#include <QtQml/qqml.h>

// ui::MainFormController as the singleton MainFormController in net.quvera.shell: the main window's
// controller and the hub of view navigation.
struct MainFormControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::MainFormController)
    QML_NAMED_ELEMENT(MainFormController)
    QML_SINGLETON

public:
    static ui::MainFormController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::MainFormController>(engine);
    }
};
