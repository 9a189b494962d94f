#pragma once

#include "util/file/FileTransferInfo.h"

#include <QtQml/qqml.h>

// util::FileTransferInfo, a file of a message, as the value type fileTransferInfo in net.quvera.shell
// (beside the conversation).
struct FileTransferInfoForeign
{
    Q_GADGET
    QML_FOREIGN(util::FileTransferInfo)
    QML_VALUE_TYPE(fileTransferInfo)
};
