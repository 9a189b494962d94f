#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/journal/JournalController.h"

#include <QtQml/qqml.h>

// ui::JournalController as the singleton JournalController in net.quvera.history.
struct JournalControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::JournalController)
    QML_NAMED_ELEMENT(JournalController)
    QML_SINGLETON

public:
    static ui::JournalController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::JournalController>(engine);
    }
};
