#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/update/UpdateController.h"

#include <QtQml/qqml.h>

// ui::UpdateController as the singleton UpdateController in net.quvera.shell: the client's update
// channel, checks and downloads.
struct UpdateControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::UpdateController)
    QML_NAMED_ELEMENT(UpdateController)
    QML_SINGLETON

public:
    static ui::UpdateController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::UpdateController>(engine);
    }
};
