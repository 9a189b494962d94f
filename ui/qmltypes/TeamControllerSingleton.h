#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/queue/TeamController.h"

#include <QtQml/qqml.h>

// ui::TeamController as the singleton TeamController in net.quvera.contacts.
struct TeamControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::TeamController)
    QML_NAMED_ELEMENT(TeamController)
    QML_SINGLETON

public:
    static ui::TeamController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::TeamController>(engine);
    }
};
