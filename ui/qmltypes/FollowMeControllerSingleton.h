#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/followme/FollowMeController.h"

#include <QtQml/qqml.h>

// ui::FollowMeController as the singleton FollowMeController in net.quvera.calls.
struct FollowMeControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::FollowMeController)
    QML_NAMED_ELEMENT(FollowMeController)
    QML_SINGLETON

public:
    static ui::FollowMeController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::FollowMeController>(engine);
    }
};
