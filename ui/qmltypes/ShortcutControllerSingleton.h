#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/shortcut/ShortcutController.h"

#include <QtQml/qqml.h>

// ui::ShortcutController as the singleton ShortcutController in net.quvera.settings.
struct ShortcutControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ShortcutController)
    QML_NAMED_ELEMENT(ShortcutController)
    QML_SINGLETON

public:
    static ui::ShortcutController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ShortcutController>(engine);
    }
};
