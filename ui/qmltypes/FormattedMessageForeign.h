#pragma once

#include "ui/chat/FormattedMessage.h"

#include <QtQml/qqml.h>

// ui::FormattedMessage, a message text as the chat's views show it, as the value type
// formattedMessage in net.quvera.chat.
struct FormattedMessageForeign
{
    Q_GADGET
    QML_FOREIGN(ui::FormattedMessage)
    QML_VALUE_TYPE(formattedMessage)
};
