#pragma once

#include "ui/call/SoftphoneController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::SoftphoneController as the singleton SoftphoneController in net.quvera.calls.
struct SoftphoneControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::SoftphoneController)
    QML_NAMED_ELEMENT(SoftphoneController)
    QML_SINGLETON

public:
    static ui::SoftphoneController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::SoftphoneController>(engine);
    }
};
