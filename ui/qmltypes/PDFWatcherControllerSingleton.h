#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/fax/PDFWatcherController.h"

#include <QtQml/qqml.h>

// ui::PDFWatcherController as the singleton PDFWatcherController in net.quvera.history.
struct PDFWatcherControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::PDFWatcherController)
    QML_NAMED_ELEMENT(PDFWatcherController)
    QML_SINGLETON

public:
    static ui::PDFWatcherController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::PDFWatcherController>(engine);
    }
};
