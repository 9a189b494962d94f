#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/roster/RosterController.h"

#include <QtQml/qqml.h>

// ui::RosterController as the singleton RosterController in net.quvera.contacts.
struct RosterControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::RosterController)
    QML_NAMED_ELEMENT(RosterController)
    QML_SINGLETON

public:
    static ui::RosterController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::RosterController>(engine);
    }
};
