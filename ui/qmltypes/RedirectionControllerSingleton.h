#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/redirection/RedirectionController.h"

#include <QtQml/qqml.h>

// ui::RedirectionController as the singleton RedirectionController in net.quvera.calls.
struct RedirectionControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::RedirectionController)
    QML_NAMED_ELEMENT(RedirectionController)
    QML_SINGLETON

public:
    static ui::RedirectionController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::RedirectionController>(engine);
    }
};
