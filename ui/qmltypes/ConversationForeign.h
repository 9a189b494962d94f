#pragma once

#include "data/chat/Conversation.h"

#include <QtQml/qqml.h>

// data::Conversation, the account's open chat, known to the views by its properties only (net.quvera.shell,
// beside the account).
struct ConversationForeign
{
    Q_GADGET
    QML_FOREIGN(data::Conversation)
    QML_ANONYMOUS
};
