#pragma once

#include "util/file/FileTransferInfo.h"

#include <QtQml/qqml.h>

// util::FileTransferInfo, a file of a message, as a value, known to the views by its properties only
// (net.quvera.chat).
struct FileTransferInfoForeign
{
    Q_GADGET
    QML_FOREIGN(util::FileTransferInfo)
    QML_ANONYMOUS
};
