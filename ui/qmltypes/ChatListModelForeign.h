#pragma once

#include "ui/chat/ChatListModel.h"

#include <QtQml/qqml.h>

// ui::ChatListModel, the account's chats, known to the views by its properties only (net.quvera.chat).
struct ChatListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ChatListModel)
    QML_ANONYMOUS
};
