#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/request/UIRequestController.h"

#include <QtQml/qqml.h>

// ui::UIRequestController as the singleton UIRequestController in net.quvera.shell.
struct UIRequestControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::UIRequestController)
    QML_NAMED_ELEMENT(UIRequestController)
    QML_SINGLETON

public:
    static ui::UIRequestController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::UIRequestController>(engine);
    }
};
