#pragma once

#include "data/chat/ChatMessage.h"

#include <QtQml/qqml.h>

// data::ChatMessage, a message of a chat, as ChatMessage in net.quvera.chat (the views compare its type
// and marker with the enums), made by the client only.
struct ChatMessageForeign
{
    Q_GADGET
    QML_FOREIGN(data::ChatMessage)
    QML_NAMED_ELEMENT(ChatMessage)
    QML_UNCREATABLE("Can't create ChatMessage from QML")
};
