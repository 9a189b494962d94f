#pragma once

#include "data/chat/SQLMessageListModel.h"

#include <QtQml/qqml.h>

// data::ui::SQLMessageListModel, the messages of the open chat, known to the views by its properties
// only (net.quvera.shell, beside the conversation).
struct SQLMessageListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::SQLMessageListModel)
    QML_ANONYMOUS
};
