#pragma once

#include "ui/client/ClientController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::ClientController as the singleton ClientController in net.quvera.calls.
struct ClientControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ClientController)
    QML_NAMED_ELEMENT(ClientController)
    QML_SINGLETON

public:
    static ui::ClientController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ClientController>(engine);
    }
};
