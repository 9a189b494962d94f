#pragma once

#include "ui/auth/LoginController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::LoginController as the singleton LoginController in net.quvera.shell.
struct LoginControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::LoginController)
    QML_NAMED_ELEMENT(LoginController)
    QML_SINGLETON

public:
    static ui::LoginController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::LoginController>(engine);
    }
};
