#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/notification/NotificationController.h"

#include <QtQml/qqml.h>

// ui::NotificationController as the singleton NotificationController in net.quvera.shell.
struct NotificationControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::NotificationController)
    QML_NAMED_ELEMENT(NotificationController)
    QML_SINGLETON

public:
    static ui::NotificationController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::NotificationController>(engine);
    }
};
