#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/toast/ToastController.h"

#include <QtQml/qqml.h>

// ui::ToastController as the singleton ToastController in net.quvera.shell.
struct ToastControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ToastController)
    QML_NAMED_ELEMENT(ToastController)
    QML_SINGLETON

public:
    static ui::ToastController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ToastController>(engine);
    }
};
