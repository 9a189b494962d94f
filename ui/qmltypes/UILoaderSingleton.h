#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/loader/UILoader.h"

#include <QtQml/qqml.h>

// ui::UILoader as the singleton UILoader in net.quvera.shell.
struct UILoaderSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::UILoader)
    QML_NAMED_ELEMENT(UILoader)
    QML_SINGLETON

public:
    static ui::UILoader* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::UILoader>(engine);
    }
};
