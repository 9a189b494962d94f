#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/fax/FaxController.h"

#include <QtQml/qqml.h>

// ui::FaxController as the singleton FaxController in net.quvera.history.
struct FaxControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::FaxController)
    QML_NAMED_ELEMENT(FaxController)
    QML_SINGLETON

public:
    static ui::FaxController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::FaxController>(engine);
    }
};
