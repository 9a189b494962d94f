#pragma once

#include "ui/autoaway/AutoAwayController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::AutoAwayController as the singleton AutoAwayController in net.quvera.settings.
struct AutoAwayControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::AutoAwayController)
    QML_NAMED_ELEMENT(AutoAwayController)
    QML_SINGLETON

public:
    static ui::AutoAwayController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::AutoAwayController>(engine);
    }
};
