#include "service/chat/ChatService.h"

#include "data/Account.h"

namespace service {

ChatService::ChatService() = default;

ChatService::~ChatService() = default;

void ChatService::init()
{
    AbstractService::init();
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState().value() == data::Account::ConnectionSyncing)
            emit finishedOfflineMessageTransmission();
    });
}

} // namespace service
