#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/renderer/RendererController.h"

#include <QtQml/qqml.h>

// ui::RendererController as the singleton RendererController in net.quvera.settings.
struct RendererControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::RendererController)
    QML_NAMED_ELEMENT(RendererController)
    QML_SINGLETON

public:
    static ui::RendererController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::RendererController>(engine);
    }
};
