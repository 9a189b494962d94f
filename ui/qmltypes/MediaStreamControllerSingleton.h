#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/mediastream/MediaStreamController.h"

#include <QtQml/qqml.h>

// ui::mediastream::MediaStreamController as the singleton MediaStreamController in net.quvera.calls.
struct MediaStreamControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::mediastream::MediaStreamController)
    QML_NAMED_ELEMENT(MediaStreamController)
    QML_SINGLETON

public:
    static ui::mediastream::MediaStreamController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::mediastream::MediaStreamController>(engine);
    }
};
