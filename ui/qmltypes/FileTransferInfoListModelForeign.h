#pragma once

#include "data/chat/FileTransferInfoListModel.h"

#include <QtQml/qqml.h>

// data::FileTransferInfoListModel, the files chosen for the next message, known to the views by its
// properties only (net.quvera.shell, beside the conversation).
struct FileTransferInfoListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::FileTransferInfoListModel)
    QML_ANONYMOUS
};
