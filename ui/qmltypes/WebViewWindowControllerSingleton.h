#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/webview/WebViewWindowController.h"

#include <QtQml/qqml.h>

// ui::WebViewWindowController as the singleton WebViewWindowController in net.quvera.shell.
struct WebViewWindowControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::WebViewWindowController)
    QML_NAMED_ELEMENT(WebViewWindowController)
    QML_SINGLETON

public:
    static ui::WebViewWindowController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::WebViewWindowController>(engine);
    }
};
