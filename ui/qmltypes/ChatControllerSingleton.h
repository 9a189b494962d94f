#pragma once

#include "ui/chat/ChatController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::ChatController as the singleton ChatController in net.quvera.chat.
struct ChatControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ChatController)
    QML_NAMED_ELEMENT(ChatController)
    QML_SINGLETON

public:
    static ui::ChatController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ChatController>(engine);
    }
};
