#pragma once

#include "data/chat/FileTransferList.h"

#include <QtQml/qqml.h>

// data::FileTransferList, the files on their way, known to the views by its properties only
// (net.quvera.chat).
struct FileTransferListForeign
{
    Q_GADGET
    QML_FOREIGN(data::FileTransferList)
    QML_ANONYMOUS
};
