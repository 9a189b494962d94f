#pragma once

#include "ui/chat/ChatListModel.h"

#include <QtQml/qqml.h>

// ui::ChatListModel, the account's chats, as ChatListModel in net.quvera.chat, made by the client only.
struct ChatListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ChatListModel)
    QML_NAMED_ELEMENT(ChatListModel)
    QML_UNCREATABLE("Can't create ChatListModel from QML")
};
