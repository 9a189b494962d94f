#pragma once

#include "data/chat/Conversation.h"

#include <QtQml/qqml.h>

// data::Conversation, the account's open chat, as Conversation in net.quvera.shell (beside the account),
// made by the client only.
struct ConversationForeign
{
    Q_GADGET
    QML_FOREIGN(data::Conversation)
    QML_NAMED_ELEMENT(Conversation)
    QML_UNCREATABLE("Can't create Conversation from QML, use account")
};
