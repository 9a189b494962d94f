#pragma once

#include "data/chat/FileTransfer.h"

#include <QtQml/qqml.h>

// data::FileTransfer, a file on its way to or from the server, known to the views by its properties
// only (net.quvera.chat).
struct FileTransferForeign
{
    Q_GADGET
    QML_FOREIGN(data::FileTransfer)
    QML_ANONYMOUS
};
