#pragma once

#include "data/chat/MediaProxyModel.h"

#include <QtQml/qqml.h>

// data::ui::MediaProxyModel, the pictures or files of a chat, known to the views by its properties only
// (net.quvera.shell, beside the conversation).
struct MediaProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::ui::MediaProxyModel)
    QML_ANONYMOUS
};
