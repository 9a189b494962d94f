#pragma once

#include "ui/chat/ReactionChip.h"

#include <QtQml/qqml.h>

// ui::ReactionChip, one reaction under a chat message as the chat's views show it, as the value
// type reactionChip in net.quvera.chat.
struct ReactionChipForeign
{
    Q_GADGET
    QML_FOREIGN(ui::ReactionChip)
    QML_VALUE_TYPE(reactionChip)
};
