#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/profile/ProfileController.h"

#include <QtQml/qqml.h>

// ui::ProfileController as the singleton ProfileController in net.quvera.shell: the presence
// profiles, their editor and the status colours and icons of every view that shows a presence.
struct ProfileControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ProfileController)
    QML_NAMED_ELEMENT(ProfileController)
    QML_SINGLETON

public:
    static ui::ProfileController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ProfileController>(engine);
    }
};
