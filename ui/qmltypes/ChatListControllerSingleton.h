#pragma once

#include "ui/chat/ChatListController.h"
#include "ui/controller/ViewSingletons.h"

#include <QtQml/qqml.h>

// ui::ChatListController as the singleton ChatListController in net.quvera.chat.
struct ChatListControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::ChatListController)
    QML_NAMED_ELEMENT(ChatListController)
    QML_SINGLETON

public:
    static ui::ChatListController* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::ChatListController>(engine);
    }
};
