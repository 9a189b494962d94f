#pragma once

#include "ui/action/ActionsController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::ActionsController as the singleton ActionsController in net.quvera.settings.
struct ActionsControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ActionsController)
    QML_NAMED_ELEMENT(ActionsController)
    QML_SINGLETON

public:
    static ui::ActionsController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ActionsController>(engine);
    }
};
