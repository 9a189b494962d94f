#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/platform/ProxyController.h"

#include <QtQml/qqml.h>

// ui::ProxyController as the singleton ProxyController in net.quvera.settings.
struct ProxyControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ProxyController)
    QML_NAMED_ELEMENT(ProxyController)
    QML_SINGLETON

public:
    static ui::ProxyController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ProxyController>(engine);
    }
};
