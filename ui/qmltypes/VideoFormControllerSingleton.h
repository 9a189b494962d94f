#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/video/VideoFormController.h"

#include <QtQml/qqml.h>

// ui::VideoFormController as the singleton VideoFormController in net.quvera.calls.
struct VideoFormControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::VideoFormController)
    QML_NAMED_ELEMENT(VideoFormController)
    QML_SINGLETON

public:
    static ui::VideoFormController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::VideoFormController>(engine);
    }
};
