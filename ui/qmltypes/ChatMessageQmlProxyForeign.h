#pragma once

#include "data/chat/ChatMessage.h"

#include <QtQml/qqml.h>

// data::ChatMessageQmlProxy, a message handed to a notification as a value (its item), as the value
// type chatMessageQmlProxy in net.quvera.chat.
struct ChatMessageQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::ChatMessageQmlProxy)
    QML_VALUE_TYPE(chatMessageQmlProxy)
};
