#include "service/chat/FileTransferService.h"

namespace service {

FileTransferService::FileTransferService(QObject* parent)
    : AbstractService(parent)
{ }

FileTransferService::~FileTransferService() = default;

} // namespace service
