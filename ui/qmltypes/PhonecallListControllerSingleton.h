#pragma once

#include "ui/call/PhonecallListController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::PhonecallListController as the singleton PhonecallListController in net.quvera.calls.
struct PhonecallListControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::PhonecallListController)
    QML_NAMED_ELEMENT(PhonecallListController)
    QML_SINGLETON

public:
    static ui::PhonecallListController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::PhonecallListController>(engine);
    }
};
