#pragma once

#include "ui/blfset/BlfSetController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::BlfSetController as the singleton BlfSetController in net.quvera.calls.
struct BlfSetControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::BlfSetController)
    QML_NAMED_ELEMENT(BlfSetController)
    QML_SINGLETON

public:
    static ui::BlfSetController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::BlfSetController>(engine);
    }
};
