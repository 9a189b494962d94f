#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/log/LoggingController.h"

#include <QtQml/qqml.h>

// ui::log::LoggingController as the singleton LoggingController in net.quvera.settings.
struct LoggingControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::log::LoggingController)
    QML_NAMED_ELEMENT(LoggingController)
    QML_SINGLETON

public:
    static ui::log::LoggingController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::log::LoggingController>(engine);
    }
};
