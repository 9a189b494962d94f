#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/support/SupportInformationController.h"

#include <QtQml/qqml.h>

// ui::SupportInformationController as the singleton SupportInformationController in net.quvera.settings.
struct SupportInformationControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::SupportInformationController)
    QML_NAMED_ELEMENT(SupportInformationController)
    QML_SINGLETON

public:
    static ui::SupportInformationController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::SupportInformationController>(engine);
    }
};
