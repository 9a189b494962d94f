#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/search/SearchController.h"

#include <QtQml/qqml.h>

// ui::SearchController as the singleton SearchController in net.quvera.contacts.
struct SearchControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::SearchController)
    QML_NAMED_ELEMENT(SearchController)
    QML_SINGLETON

public:
    static ui::SearchController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::SearchController>(engine);
    }
};
