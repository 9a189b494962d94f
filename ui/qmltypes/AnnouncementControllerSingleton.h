#pragma once

#include "ui/announcement/AnnouncementController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::AnnouncementController as the singleton AnnouncementController in net.quvera.history.
struct AnnouncementControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::AnnouncementController)
    QML_NAMED_ELEMENT(AnnouncementController)
    QML_SINGLETON

public:
    static ui::AnnouncementController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::AnnouncementController>(engine);
    }
};
